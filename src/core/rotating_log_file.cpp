#include "core/rotating_log_file.h"

#include <QDir>
#include <QFileInfo>

RotatingLogFile::RotatingLogFile(const QString &path, qint64 cap, int kept)
    : m_file(path)
    , m_cap(cap)
    , m_kept(kept)
{
}

std::optional<QString> RotatingLogFile::open()
{
    const QString folder = QFileInfo(m_file.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    // Unbuffered: each line reaches the file as it is written, and is there when the process aborts.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return QStringLiteral("it cannot be opened: %1").arg(m_file.errorString());
    return std::nullopt;
}

std::optional<QString> RotatingLogFile::append(const QByteArray &line)
{
    const qint64 size = m_file.size();
    if (size > 0 && size + line.size() > m_cap) {
        if (std::optional<QString> problem = moveAside())
            return problem;
    }
    const qint64 written = m_file.write(line);
    if (written != line.size())
        return QStringLiteral("a line could not be written: %1").arg(m_file.errorString());
    return std::nullopt;
}

std::optional<QString> RotatingLogFile::moveAside()
{
    m_file.close();
    const QString path = m_file.fileName();
    QFile oldest(m_kept > 0 ? movedPath(m_kept) : path);
    if (oldest.exists() && !oldest.remove())
        return QStringLiteral("%1 cannot be removed: %2")
            .arg(QDir::toNativeSeparators(oldest.fileName()), oldest.errorString());
    for (int number = m_kept; number >= 1; --number) {
        QFile moved(number == 1 ? path : movedPath(number - 1));
        if (moved.exists() && !moved.rename(movedPath(number)))
            return QStringLiteral("%1 cannot be renamed to %2: %3")
                .arg(QDir::toNativeSeparators(moved.fileName()), QDir::toNativeSeparators(movedPath(number)),
                     moved.errorString());
    }
    return open();
}

QString RotatingLogFile::movedPath(int number) const
{
    const QFileInfo info(m_file.fileName());
    const QString suffix = info.suffix();
    const QString name =
        suffix.isEmpty() ? QStringLiteral("%1.%2").arg(info.fileName()).arg(number)
                         : QStringLiteral("%1.%2.%3").arg(info.completeBaseName()).arg(number).arg(suffix);
    return info.dir().filePath(name);
}
