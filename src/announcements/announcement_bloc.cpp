#include "announcements/announcement_bloc.h"

#include "core/failure.h"

AnnouncementBloc::AnnouncementBloc(AnnouncementRepository repository, QObject *parent)
    : Bloc(AnnouncementInitial{}, parent)
    , m_repository(std::move(repository))
{
}

void AnnouncementBloc::handle(AnnouncementEvent)
{
    _loadAnnouncements();
}

void AnnouncementBloc::_loadAnnouncements()
{
    emitState(AnnouncementLoading{});
    whenDone(
        m_repository.fetch(),
        [this](QList<std::shared_ptr<const Announcement>> announcements) {
            if (announcements.isEmpty())
                emitState(AnnouncementError{errorMap(QStringLiteral("No announcement."))});
            else
                emitState(AnnouncementLoaded{std::move(announcements)});
        },
        [this](const std::exception_ptr &failure) { emitState(AnnouncementError{errorMapOf(failure)}); });
}
