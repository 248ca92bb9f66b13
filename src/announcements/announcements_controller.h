#pragma once

#include "announcements/announcement_model.h"
#include "announcements/announcement_repository.h"
#include "core/controller.h"
#include "core/current_state.h"
#include "core/json.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

/// Loading the current announcements, for one session at a time.
class AnnouncementsController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the announcements controller")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The failure's message while the status is Error, otherwise empty.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    /// The list of the last load, never empty while the status is Loaded.
    Q_PROPERTY(AnnouncementModel *announcements READ announcements CONSTANT)

public:
    enum class Status { Initial, Loading, Loaded, Error };
    Q_ENUM(Status)

    explicit AnnouncementsController(AnnouncementRepository repository, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return m_state->status; }
    [[nodiscard]] QString errorMessage() const;
    [[nodiscard]] AnnouncementModel *announcements() { return &m_announcements; }

    Q_INVOKABLE void loadAnnouncements();

    /// Back to Initial with an empty list; the outcomes of requests under way are dropped.
    void reset();

signals:
    /// Emitted once for every new status, in order.
    void statusChanged(AnnouncementsController::Status status);

private:
    struct State {
        Status status = Status::Initial;
        /// While loaded; compared by identity, so each load's list is a new state and the newest
        /// answer is shown.
        QList<std::shared_ptr<const Announcement>> announcements{};
        Json error{}; ///< compared by content
        bool operator==(const State &other) const;
    };

    void setState(State next);

    AnnouncementRepository m_repository;
    AnnouncementModel m_announcements;
    NewestOnly m_loads;
    CurrentState<State> m_state{State{}};
};
