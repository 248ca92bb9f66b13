#include "announcements/announcement_model.h"

#include "core/display_text.h"

void AnnouncementModel::setAnnouncements(QList<std::shared_ptr<const Announcement>> announcements)
{
    // The same list (the same records) is not shown again.
    if (announcements == m_announcements)
        return;
    beginResetModel();
    m_announcements = std::move(announcements);
    endResetModel();
}

int AnnouncementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_announcements.size());
}

QVariant AnnouncementModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Announcement &announcement = *m_announcements.at(index.row());
    switch (role) {
    case TitleRole:
        return displayText::bounded(announcement.title());
    case DescriptionRole:
        return displayText::bounded(announcement.description(), displayText::paragraphLimit);
    default:
        return {};
    }
}

QHash<int, QByteArray> AnnouncementModel::roleNames() const
{
    return {{TitleRole, "title"}, {DescriptionRole, "description"}};
}
