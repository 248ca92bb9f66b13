#pragma once

#include "core/json.h"
#include "records/announcement.h"

#include <QVariantMap>

#include <variant>

struct AnnouncementInitial {
    static constexpr const char *type = "AnnouncementInitial";
    bool operator==(const AnnouncementInitial &) const = default;
};

struct AnnouncementLoading {
    static constexpr const char *type = "AnnouncementLoading";
    bool operator==(const AnnouncementLoading &) const = default;
};

/// Never empty. Records compare by identity, so each load's list is a new state: the newest answer
/// is shown.
struct AnnouncementLoaded {
    static constexpr const char *type = "AnnouncementLoaded";
    QList<std::shared_ptr<const Announcement>> announcements;
    bool operator==(const AnnouncementLoaded &) const = default;
    [[nodiscard]] QVariantMap fields() const;
};

/// A load failed or found nothing; `error` is an error map, compared by content.
struct AnnouncementError {
    static constexpr const char *type = "AnnouncementError";
    Json error;
    bool operator==(const AnnouncementError &other) const { return json::sameContent(error, other.error); }
    [[nodiscard]] QVariantMap fields() const;
};

using AnnouncementState =
    std::variant<AnnouncementInitial, AnnouncementLoading, AnnouncementLoaded, AnnouncementError>;
