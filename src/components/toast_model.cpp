/*
 * Keeps the toasts in one list whose row 0 is the newest, and brackets each change to it with the
 * begin and end calls the attached views rely on to keep their rows right. A toast is closed by
 * its id, because its row shifts whenever a newer one arrives.
 */
#include "components/toast_model.h"

#include <algorithm>

void ToastModel::show(Kind kind, const QString &title)
{
    // With ten toasts, row 9 goes before the new one comes in, so the list never exceeds the
    // maximum.
    if (m_toasts.size() == maximum) {
        beginRemoveRows({}, maximum - 1, maximum - 1);
        m_toasts.removeLast();
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    m_toasts.prepend({m_nextId++, kind, title});
    endInsertRows();
    emit countChanged();
}

void ToastModel::close(int toastId)
{
    const auto found = std::find_if(m_toasts.cbegin(), m_toasts.cend(),
                                    [toastId](const Toast &t) { return t.id == toastId; });
    // An id that has already left the list, such as one pushed out by a newer toast, is ignored
    // without a signal.
    if (found == m_toasts.cend())
        return;
    const int row = static_cast<int>(found - m_toasts.cbegin());
    beginRemoveRows({}, row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

QStringList ToastModel::titles() const
{
    QStringList titles;
    for (const Toast &toast : m_toasts)
        titles.append(toast.title);
    return titles;
}

int ToastModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a toast, which has no rows below it.
    return parent.isValid() ? 0 : static_cast<int>(m_toasts.size());
}

QVariant ToastModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Toast &toast = m_toasts.at(index.row());
    switch (role) {
    case ToastIdRole:
        return toast.id;
    case KindRole:
        return QVariant::fromValue(toast.kind);
    case TitleRole:
        return toast.title;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return {{ToastIdRole, "toastId"}, {KindRole, "kind"}, {TitleRole, "title"}};
}
