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

/// Never empty. Every loaded state equals every other, whatever its list: the first list to arrive
/// stays until another state comes between.
struct AnnouncementLoaded {
    static constexpr const char *type = "AnnouncementLoaded";
    QList<std::shared_ptr<const Announcement>> announcements;
    bool operator==(const AnnouncementLoaded &) const { return true; }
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
