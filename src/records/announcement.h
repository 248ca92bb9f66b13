#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <memory>

/// A notice the server publishes to the employees. Records compare by identity.
class Announcement {
public:
    /// Reads one notice; "updated_at" must hold an ISO 8601 date but is not kept.
    [[nodiscard]] static Announcement fromJson(const Json &object);
    /// One notice per element, in order; the first bad element fails the whole list.
    [[nodiscard]] static QList<std::shared_ptr<const Announcement>> fromList(const Json &array);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &description() const { return m_description; }

private:
    QString m_title;
    QString m_description;
};
