#pragma once

#include "announcements/announcement_model.h"
#include "announcements/announcement_repository.h"
#include "core/controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

/// Loading the current announcements, for one session at a time.
class AnnouncementsController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the announcements controller")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The list of the last load, never empty while the status is Loaded.
    Q_PROPERTY(AnnouncementModel *announcements READ announcements CONSTANT)

public:
    enum class Status { Initial, Loading, Loaded, Error };
    Q_ENUM(Status)

    explicit AnnouncementsController(AnnouncementRepository repository, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] AnnouncementModel *announcements() { return &m_announcements; }

    /// Loads the list; an empty one is shown as a failure, since there is nothing to read.
    Q_INVOKABLE void loadAnnouncements();

signals:
    void statusChanged(AnnouncementsController::Status status);

protected:
    void clear() override;

private:
    /// Moves to `status` with `announcements` listed (none unless loaded) and no failure.
    void show(Status status, QList<std::shared_ptr<const Announcement>> announcements = {});
    void fail(const Failure &failure);
    void setStatus(Status status);

    AnnouncementRepository m_repository;
    AnnouncementModel m_announcements;
    NewestOnly m_loads;
    Status m_status = Status::Initial;
};
