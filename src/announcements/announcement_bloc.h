#pragma once

#include "core/bloc.h"
#include "announcements/announcement_repository.h"
#include "announcements/announcement_event.h"
#include "announcements/announcement_state.h"

#include <QtQml/qqmlregistration.h>

/// Loading the current announcements. Never reset: its last state outlives the screen.
class AnnouncementBloc : public Bloc<AnnouncementEvent, AnnouncementState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Looked up through the application")

public:
    explicit AnnouncementBloc(AnnouncementRepository repository, QObject *parent = nullptr);

    Q_INVOKABLE void loadAnnouncements() { add(LoadAnnouncements{}); }

protected:
    void handle(AnnouncementEvent event) override;

private:
    void _loadAnnouncements();

    AnnouncementRepository m_repository;
};
