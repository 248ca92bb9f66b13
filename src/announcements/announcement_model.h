#pragma once

#include "records/announcement.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The current announcements for a view, in the server's order.
class AnnouncementModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The announcements controller owns its list")

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole };

    using QAbstractListModel::QAbstractListModel;

    void setAnnouncements(QList<std::shared_ptr<const Announcement>> announcements);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<std::shared_ptr<const Announcement>> m_announcements;
};
