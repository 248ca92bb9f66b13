#pragma once

#include "records/leave_request.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The employee's leave requests for a view, in the server's order.
class LeaveRequestModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leave controller owns its list")

public:
    enum Role {
        FromDateRole = Qt::UserRole + 1,
        ToDateRole,
        DatesReadableRole,
        RemarkRole,
        StatusRole,     ///< the status as shown (shownStatus)
        StatusKindRole, ///< the status as a Status (its colours)
    };

    /// A request's status; only the exact lower-case words count, anything else is Unknown.
    enum class Status { Pending, Approved, Rejected, Unknown };
    Q_ENUM(Status)

    /// The Status that the server's word `text` names.
    [[nodiscard]] static Status statusOf(const QString &text);
    /// The server's status word as a chip shows it: pending, approved and rejected, in any letter
    /// case, in the terminal's language; any other word as it came (in upper case in English, as
    /// the client always showed it).
    [[nodiscard]] static QString shownStatus(const QString &text);

    using QAbstractListModel::QAbstractListModel;

    void setRequests(QList<std::shared_ptr<const LeaveRequest>> requests);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<std::shared_ptr<const LeaveRequest>> m_requests;
};
