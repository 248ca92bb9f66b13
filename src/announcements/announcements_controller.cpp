#include "announcements/announcements_controller.h"

#include "core/display_text.h"
#include "core/failure.h"

bool AnnouncementsController::State::operator==(const State &other) const
{
    return status == other.status && announcements == other.announcements &&
           json::sameContent(error, other.error);
}

AnnouncementsController::AnnouncementsController(AnnouncementRepository repository, QObject *parent)
    : Controller(parent)
    , m_repository(std::move(repository))
{
}

QString AnnouncementsController::errorMessage() const
{
    return status() == Status::Error ? displayText::bounded(messageOf(m_state->error)) : QString();
}

void AnnouncementsController::loadAnnouncements()
{
    setState({.status = Status::Loading});
    whenNewest(
        m_loads, m_repository.fetch(),
        [this](QList<std::shared_ptr<const Announcement>> announcements) {
            if (announcements.isEmpty())
                setState({.status = Status::Error, .error = errorMap(QStringLiteral("No announcement."))});
            else
                setState({.status = Status::Loaded, .announcements = std::move(announcements)});
        },
        [this](const std::exception_ptr &failure) {
            setState({.status = Status::Error, .error = errorMapOf(failure)});
        });
}

void AnnouncementsController::reset()
{
    forgetRequests();
    setState({});
}

void AnnouncementsController::setState(State next)
{
    if (!m_state.set(std::move(next)))
        return;
    m_announcements.setAnnouncements(m_state->announcements);
    emit statusChanged(status());
}
