/*
 * Lays out the loaded and failed leave states as maps of named values, one map per request in list
 * order.
 */
#include "leave/leave_state.h"

#include "core/failure.h"

QVariantMap LeaveLoaded::fields() const
{
    // With no requests this stays an empty list, so the "leaveRequests" key is present either way.
    QVariantList rows;
    for (const auto &request : leaveRequests)
        rows.append(QVariantMap{{QStringLiteral("fromDate"), request->fromDate()},
                                {QStringLiteral("toDate"), request->toDate()},
                                {QStringLiteral("remark"), request->remark()},
                                {QStringLiteral("status"), request->status()}});
    return {{QStringLiteral("leaveRequests"), rows}};
}

QVariantMap LeaveError::fields() const
{
    return {{QStringLiteral("message"), messageOf(error)}};
}
