#pragma once

#include "api_base_url.h"
#include "models/announcement.model.h"

#include <QCoroTask>
#include <QString>

/// The announcements the server publishes, read for the logged-in employee.
class AnnouncementRepository {
public:
    explicit AnnouncementRepository(QString baseUrl = QString::fromLatin1(apiBaseUrl));

    /// The current announcements in the server's order, possibly none.
    [[nodiscard]] QCoro::Task<QList<std::shared_ptr<const Announcement>>> fetch() const;

private:
    QString m_baseUrl;
};
