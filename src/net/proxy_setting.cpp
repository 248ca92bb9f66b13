#include "net/proxy_setting.h"

#include <QHostAddress>
#include <QRegularExpression>

std::optional<ProxySetting> ProxySetting::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        return ProxySetting{};
    if (trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return ProxySetting{.mode = Mode::None, .host = {}, .port = 0};
    // A host name, an IPv4 address or a bracketed IPv6 one, and a port: nothing else, so that no user
    // or password is written into a setting that every user of the terminal can read.
    static const QRegularExpression form(
        QStringLiteral(
            R"(^http://(?:\[([0-9A-Fa-f:.]+)\]|([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)):([0-9]{1,5})$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const QString ipv6 = match.captured(1);
    if (!ipv6.isEmpty() && QHostAddress(ipv6).protocol() != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    const uint port = match.captured(3).toUInt();
    if (port == 0 || port > 65535)
        return std::nullopt;
    return ProxySetting{.mode = Mode::Http,
                        .host = ipv6.isEmpty() ? match.captured(2).toLower() : ipv6.toLower(),
                        .port = quint16(port)};
}

QString ProxySetting::text() const
{
    switch (mode) {
    case Mode::None:
        return QStringLiteral("none");
    case Mode::Http:
        return host.contains(u':') ? QStringLiteral("http://[%1]:%2").arg(host).arg(port)
                                   : QStringLiteral("http://%1:%2").arg(host).arg(port);
    case Mode::System:
        break;
    }
    return QStringLiteral("system");
}
