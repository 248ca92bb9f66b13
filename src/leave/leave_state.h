#pragma once

#include "core/json.h"
#include "records/leave_request.h"

#include <QVariantMap>

#include <variant>

struct LeaveInitial {
    static constexpr const char *type = "LeaveInitial";
    bool operator==(const LeaveInitial &) const = default;
};

struct LeaveLoading {
    static constexpr const char *type = "LeaveLoading";
    bool operator==(const LeaveLoading &) const = default;
};

/// The list arrived. Records compare by identity, so two lists are equal only when they hold the
/// same records: in practice, when both are empty.
struct LeaveLoaded {
    static constexpr const char *type = "LeaveLoaded";
    QList<std::shared_ptr<const LeaveRequest>> leaveRequests;
    bool operator==(const LeaveLoaded &) const = default;
    [[nodiscard]] QVariantMap fields() const;
};

struct LeaveApplying {
    static constexpr const char *type = "LeaveApplying";
    bool operator==(const LeaveApplying &) const = default;
};

struct LeaveApplied {
    static constexpr const char *type = "LeaveApplied";
    bool operator==(const LeaveApplied &) const = default;
};

/// A load or an application failed; `error` is an error map, compared by content.
struct LeaveError {
    static constexpr const char *type = "LeaveError";
    Json error;
    bool operator==(const LeaveError &other) const { return json::sameContent(error, other.error); }
    [[nodiscard]] QVariantMap fields() const;
};

using LeaveState =
    std::variant<LeaveInitial, LeaveLoading, LeaveLoaded, LeaveApplying, LeaveApplied, LeaveError>;
