#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The toasts on screen, newest first. At most ten: a new one beyond that closes the oldest.
/// The view closes a toast when its time has run out or the person dismisses it.
class ToastModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the toasts")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int closingTime READ closingTime CONSTANT)

public:
    enum Role { ToastIdRole = Qt::UserRole + 1, KindRole, TitleRole };

    /// What a toast tells: its icon and colour follow.
    enum class Kind { Error, Success };
    Q_ENUM(Kind)

    static constexpr int maximum = 10;
    /// How long a toast stays while the pointer is not on it, in milliseconds.
    [[nodiscard]] static int closingTime() { return 3000; }

    using QAbstractListModel::QAbstractListModel;

    Q_INVOKABLE void error(const QString &title) { show(Kind::Error, title); }
    Q_INVOKABLE void success(const QString &title) { show(Kind::Success, title); }
    Q_INVOKABLE void close(int toastId);

    /// The titles on screen, newest first.
    [[nodiscard]] QStringList titles() const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Toast {
        int id;
        Kind kind;
        QString title;
    };

    void show(Kind kind, const QString &title);

    QList<Toast> m_toasts;
    int m_nextId = 1;
};
