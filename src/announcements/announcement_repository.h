#pragma once

#include "records/announcement.h"

#include <QCoroTask>

class ApiClient;
#include <QString>

/// The announcements the server publishes, read for the logged-in employee.
class AnnouncementRepository {
public:
    /// Sends its requests through `client`, which must outlive it.
    explicit AnnouncementRepository(ApiClient &client);

    /// The current announcements in the server's order, possibly none.
    [[nodiscard]] QCoro::Task<QList<std::shared_ptr<const Announcement>>> fetchAnnouncements() const;

private:
    ApiClient *m_client;
};
