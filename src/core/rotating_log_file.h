#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

/// A log file that never grows past its cap: a line that would take it past moves it aside first,
/// to <name>.1.<suffix> (pellum.log to pellum.1.log), the one there to <name>.2.<suffix> and so on;
/// the oldest of them goes. Not safe for several threads at once: its owner serialises the writes.
class RotatingLogFile {
public:
    /// The file at `path`, `cap` bytes at most, with `kept` files moved aside beside it (none: the
    /// file is emptied at the cap). Nothing is opened yet.
    RotatingLogFile(const QString &path, qint64 cap, int kept);

    /// Opens the file to append to it, making its folder if missing; why not when it cannot.
    [[nodiscard]] std::optional<QString> open();

    /// Appends `line` (with its end), moving the file aside first when the line would take it past
    /// the cap; why not when the line could not be written whole.
    [[nodiscard]] std::optional<QString> append(const QByteArray &line);

    [[nodiscard]] QString path() const { return m_file.fileName(); }

private:
    [[nodiscard]] std::optional<QString> moveAside();
    [[nodiscard]] QString movedPath(int number) const;

    QFile m_file;
    qint64 m_cap;
    int m_kept;
};
