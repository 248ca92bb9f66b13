#include "announcements/announcement_state.h"

#include "core/failure.h"

QVariantMap AnnouncementLoaded::fields() const
{
    QVariantList rows;
    for (const auto &announcement : announcements)
        rows.append(QVariantMap{{QStringLiteral("title"), announcement->title()},
                                {QStringLiteral("description"), announcement->description()}});
    return {{QStringLiteral("announcements"), rows}};
}

QVariantMap AnnouncementError::fields() const
{
    return {{QStringLiteral("message"), messageOf(error)}};
}
