#include "core/log_line.h"

#include <cstdlib>

namespace logLine {

namespace {

// The name Qt gives the category of qDebug(), qWarning() and the like, for a context that names none.
constexpr char defaultCategory[] = "default";

QString oneLine(const QString &message)
{
    QString escaped;
    escaped.reserve(message.size());
    for (const QChar c : message) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            escaped += QLatin1String("\\n");
        else if (code == u'\r')
            escaped += QLatin1String("\\r");
        else if ((code < 0x20 && code != u'\t') || code == 0x7f || code == 0x2028 || code == 0x2029)
            escaped += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

// +hh:mm always, so that every line's time reads the same way, UTC too.
QString offsetOf(const QDateTime &when)
{
    const int offset = when.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(offset < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QLatin1String levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QLatin1String("debug");
    case QtInfoMsg:
        return QLatin1String("info");
    case QtWarningMsg:
        return QLatin1String("warning");
    case QtCriticalMsg:
        return QLatin1String("critical");
    case QtFatalMsg:
        return QLatin1String("fatal");
    }
    return QLatin1String("unknown");
}

QString text(const char *category, const QString &message)
{
    return QLatin1String(category ? category : defaultCategory) + u' ' + oneLine(message);
}

QString line(const QDateTime &when, QtMsgType type, const char *category, const QString &message)
{
    return when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + offsetOf(when) + u' ' +
           levelName(type) + u' ' + text(category, message);
}

} // namespace logLine
