#include "announcements/announcement_repository.h"

#include "core/failure.h"
#include "net/api_client.h"

#include <QCoreApplication>

AnnouncementRepository::AnnouncementRepository(ApiClient &client)
    : m_client(&client)
{
}

QCoro::Task<QList<std::shared_ptr<const Announcement>>> AnnouncementRepository::fetchAnnouncements() const
{
    ApiRequest request{"GET", QStringLiteral("/api/announcements"), HeaderSet::Employee, std::nullopt,
                       unregisteredDevice()};
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    Json decoded =
        successBody(answer, 200, QCoreApplication::translate("AnnouncementRepository", "No announcement."));
    json::requireObject(decoded, "The announcements answer");
    const auto announcements = decoded.find("announcements");
    if (announcements == decoded.end())
        throw std::invalid_argument("The announcements answer holds no \"announcements\".");
    co_return Announcement::fromList(*announcements);
}
