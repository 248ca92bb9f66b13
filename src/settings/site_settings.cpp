#include "settings/site_settings.h"

#include "settings/option_table.h"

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

std::optional<QString> policyLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_LOCAL_MACHINE\\%1").arg(QLatin1String(policyKey));
#else
    return std::nullopt;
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
    SiteSettingsRead result;
    optionTable::forEachRow([&](const auto &row) {
        const QString name = QLatin1String(row.name);
        if (!result.problem.isEmpty() || !stored.contains(name))
            return;
        const auto reading = row.read(stored.value(name));
        if (reading.value)
            result.settings.*row.given = reading.value;
        else
            result.problem =
                QStringLiteral("The setting %1 in %2 is refused: %3").arg(name, location, reading.refusal);
    });
    // A refused value refuses the whole setting: none of it is in force.
    if (!result.problem.isEmpty())
        result.settings = {};
    return result;
}

} // namespace siteSettings
