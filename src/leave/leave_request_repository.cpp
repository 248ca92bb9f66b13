#include "leave/leave_request_repository.h"

#include "core/failure.h"
#include "core/iso_date.h"
#include "net/api_client.h"

#include <QCoreApplication>

namespace {

// Drops the time of day: midnight on 5 March 2024 is sent as "2024-03-05".
std::string dayOf(const QDateTime &date)
{
    return iso_date::format(date, QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The server reads the half-day flags as text.
std::string flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

LeaveRequestRepository::LeaveRequestRepository(ApiClient &client)
    : m_client(&client)
{
}

// The dates and remark are taken by value because a coroutine may outlive its caller's arguments;
// references could dangle.
QCoro::Task<> LeaveRequestRepository::applyLeave(QDateTime fromDate, QDateTime toDate, bool isFromDateHalfDay,
                                                 bool isToDateHalfDay, QString remark) const
{
    Json body = Json::object();
    body["from_date"] = dayOf(fromDate);
    body["to_date"] = dayOf(toDate);
    body["is_from_date_half_day"] = flag(isFromDateHalfDay);
    body["is_to_date_half_day"] = flag(isToDateHalfDay);
    body["remark"] = remark.toStdString();
    ApiRequest request{"POST", QStringLiteral("/api/employee/apply-leave"), HeaderSet::Employee,
                       std::move(body), unregisteredDevice()};
    // Nothing is thrown for a 200 or 204 here; a 404 goes on to successBody(), which is called for
    // the failure it raises, so its result is discarded.
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    // Reporting an accepted application as failed would invite a duplicate.
    if (answer.status >= 200 && answer.status < 300)
        co_return;
    (void)successBody(answer, 201,
                      QCoreApplication::translate("LeaveRequestRepository", "Resource not found"));
}

QCoro::Task<QList<std::shared_ptr<const LeaveRequest>>> LeaveRequestRepository::fetchLeaveRequests() const
{
    ApiRequest request{"GET", QStringLiteral("/") + QStringLiteral("api/employee/leave-requests"),
                       HeaderSet::Employee, std::nullopt, unregisteredDevice()};
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    Json decoded = successBody(
        answer, 200, QCoreApplication::translate("LeaveRequestRepository", "No leave request found."));
    json::requireObject(decoded, "The leave requests answer");
    const auto outer = decoded.find("leave_requests");
    if (outer == decoded.end())
        throw std::invalid_argument("The leave requests answer holds no \"leave_requests\".");
    json::requireObject(*outer, "\"leave_requests\"");
    const auto data = outer->find("data");
    if (data == outer->end())
        throw std::invalid_argument("The leave requests answer holds no \"data\".");
    co_return LeaveRequest::fromList(*data);
}
