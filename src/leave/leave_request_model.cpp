#include "leave/leave_request_model.h"

#include "core/display_text.h"
#include "core/locale_format.h"

#include <QCoreApplication>

void LeaveRequestModel::setRequests(QList<std::shared_ptr<const LeaveRequest>> requests)
{
    // The same list (the same records) is not shown again.
    if (requests == m_requests)
        return;
    // The list may change only between the begin and end calls, which tell views to drop their
    // indexes and read all rows anew.
    beginResetModel();
    m_requests = std::move(requests);
    endResetModel();
}

LeaveRequestModel::Status LeaveRequestModel::statusOf(const QString &text)
{
    if (text == QLatin1String("pending"))
        return Status::Pending;
    if (text == QLatin1String("approved"))
        return Status::Approved;
    if (text == QLatin1String("rejected"))
        return Status::Rejected;
    return Status::Unknown;
}

QString LeaveRequestModel::shownStatus(const QString &text)
{
    switch (statusOf(text.toLower())) {
    case Status::Pending:
        return QCoreApplication::translate("LeaveRequestModel", "PENDING");
    case Status::Approved:
        return QCoreApplication::translate("LeaveRequestModel", "APPROVED");
    case Status::Rejected:
        return QCoreApplication::translate("LeaveRequestModel", "REJECTED");
    case Status::Unknown:
        break;
    }
    return localeFormat::english() ? text.toUpper() : text;
}

int LeaveRequestModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent, which would be a row, reports 0.
    return parent.isValid() ? 0 : static_cast<int>(m_requests.size());
}

QVariant LeaveRequestModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LeaveRequest &request = *m_requests.at(index.row());
    switch (role) {
    case FromDateRole:
        return request.fromDate();
    case ToDateRole:
        return request.toDate();
    case DatesReadableRole:
        return request.datesReadable();
    case RemarkRole:
        return displayText::bounded(request.remark(), displayText::paragraphLimit);
    case StatusRole:
        return displayText::bounded(shownStatus(request.status()));
    case StatusKindRole:
        return QVariant::fromValue(statusOf(request.status()));
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaveRequestModel::roleNames() const
{
    return {{FromDateRole, "fromDate"}, {ToDateRole, "toDate"}, {DatesReadableRole, "datesReadable"},
            {RemarkRole, "remark"},     {StatusRole, "status"}, {StatusKindRole, "statusKind"}};
}
