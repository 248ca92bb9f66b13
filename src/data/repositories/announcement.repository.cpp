/*
 * Fetches the announcements in one employee request and unwraps the list from its enclosing object
 * for the model to decode.
 */
#include "data/repositories/announcement.repository.h"

#include "core/failure.h"
#include "core/server_request.h"

AnnouncementRepository::AnnouncementRepository(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<QList<std::shared_ptr<const Announcement>>> AnnouncementRepository::fetch() const
{
    ServerRequest request{"GET", QStringLiteral("/api/announcements"), HeaderSet::Employee, std::nullopt,
                          unregisteredDevice()};
    const ServerAnswer answer = co_await sendRequest(m_baseUrl, std::move(request));
    Json decoded = successBody(answer, 200, QStringLiteral("No announcement."));
    // Checked before the lookup, since find on an array or text would merely report the member as
    // missing and hide the wrong type.
    json::requireObject(decoded, "The announcements answer");
    const auto announcements = decoded.find("announcements");
    if (announcements == decoded.end())
        throw std::invalid_argument("The announcements answer holds no \"announcements\".");
    co_return Announcement::fromList(*announcements);
}
