#include "settings/site_settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace siteSettings {

namespace {

#ifdef Q_OS_WIN
constexpr QSettings::Format format = QSettings::NativeFormat;
#else
constexpr QSettings::Format format = QSettings::IniFormat;
#endif

// A boolean as an administrator writes it in an INI file or the registry.
std::optional<bool> flagOf(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("true") || word == QLatin1String("1") || word == QLatin1String("yes"))
        return true;
    if (word == QLatin1String("false") || word == QLatin1String("0") || word == QLatin1String("no"))
        return false;
    return std::nullopt;
}

} // namespace

std::optional<std::chrono::seconds> idleLogoutOf(const QString &text)
{
    bool isNumber = false;
    const std::chrono::seconds seconds(text.trimmed().toUInt(&isNumber));
    // A day at most: beyond that the value can only be a mistake.
    if (!isNumber || seconds > longestIdleLogout)
        return std::nullopt;
    return seconds;
}

QString systemLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tarnwick\\Pellum");
#else
    return QStringLiteral("/etc/xdg/Tarnwick/Pellum.conf");
#endif
}

QString serverAddressProblem(const QString &address)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(https?)://(\[[^\]/]+\]|[^:/\[\]\s]+)(:[0-9]{1,5})?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(address);
    if (!match.hasMatch())
        return QStringLiteral("\"%1\" is not a server address of the form https://host[:port].").arg(address);
    const QString host = match.captured(2).toLower();
    static const QRegularExpression loopback(QStringLiteral(R"(^(localhost|127\.\d+\.\d+\.\d+|\[::1\])$)"));
    if (match.captured(1).toLower() == QLatin1String("http") && !loopback.match(host).hasMatch())
        return QStringLiteral("\"%1\" uses plain http to a host that is not this machine; the access token "
                              "must not travel in the clear. Use https.")
            .arg(address);
    return {};
}

SiteSettingsRead read(const QString &location)
{
    if (format == QSettings::IniFormat) {
        const QFileInfo file(location);
        if (file.exists() && (!file.isFile() || !file.isReadable()))
            return {.settings = {},
                    .problem = QStringLiteral("The setting file %1 cannot be read.").arg(location)};
    }
    const QSettings stored(location, format);
    if (stored.status() != QSettings::NoError)
        return {.settings = {},
                .problem = QStringLiteral("The setting %1 cannot be read: %2.")
                               .arg(location, stored.status() == QSettings::FormatError
                                                  ? QStringLiteral("it is not an INI file")
                                                  : QStringLiteral("access denied"))};
    const auto refused = [&location](const char *key, const QString &why) {
        return SiteSettingsRead{
            .settings = {},
            .problem =
                QStringLiteral("The setting %1 in %2 is refused: %3").arg(QLatin1String(key), location, why)};
    };

    SiteSettings settings;
    if (stored.contains(QStringLiteral("server"))) {
        const QString server = stored.value(QStringLiteral("server")).toString().trimmed();
        if (const QString problem = serverAddressProblem(server); !problem.isEmpty())
            return refused("server", problem);
        settings.server = server;
    }
    if (stored.contains(QStringLiteral("idle-logout"))) {
        settings.idleLogout = idleLogoutOf(stored.value(QStringLiteral("idle-logout")).toString());
        if (!settings.idleLogout)
            return refused("idle-logout", QStringLiteral("it takes a number of seconds from 0 to 86400."));
    }
    for (const auto &[key, target] :
         {std::pair{"kiosk", &settings.kiosk}, std::pair{"virtual-keyboard", &settings.virtualKeyboard},
          std::pair{"software-render", &settings.softwareRender}}) {
        if (!stored.contains(QLatin1String(key)))
            continue;
        const std::optional<bool> flag = flagOf(stored.value(QLatin1String(key)).toString());
        if (!flag)
            return refused(key, QStringLiteral("it takes true or false."));
        *target = flag;
    }
    return {.settings = settings, .problem = {}};
}

} // namespace siteSettings
