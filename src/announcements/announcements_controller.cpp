#include "announcements/announcements_controller.h"

AnnouncementsController::AnnouncementsController(AnnouncementRepository repository, QObject *parent)
    : Controller(parent)
    , m_repository(std::move(repository))
{
}

void AnnouncementsController::loadAnnouncements()
{
    show(Status::Loading);
    whenNewest(
        m_loads, m_repository.fetchAnnouncements(),
        [this](QList<std::shared_ptr<const Announcement>> announcements) {
            if (announcements.isEmpty())
                fail({.kind = Failure::Kind::NotFound, .message = tr("No announcement.")});
            else
                show(Status::Loaded, std::move(announcements));
        },
        [this](const Failure &failure) { fail(failure); });
}

void AnnouncementsController::clear()
{
    show(Status::Initial);
}

void AnnouncementsController::show(Status status, QList<std::shared_ptr<const Announcement>> announcements)
{
    m_announcements.setAnnouncements(std::move(announcements));
    setFailure(std::nullopt);
    setStatus(status);
}

void AnnouncementsController::fail(const Failure &failure)
{
    m_announcements.setAnnouncements({});
    setFailure(failure);
    setStatus(Status::Error);
}

void AnnouncementsController::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}
