#include "settings/option_table.h"

#include "core/carried_languages.h"

#include <QDir>
#include <QRegularExpression>

namespace optionTable {

// A QVariant's text covers both sources: an INI file and a registry string give the text itself, and a
// registry DWORD (what Group Policy writes for a number or an on/off policy) its number in decimal.

Reading<QString> readServer(const QVariant &stored)
{
    const QString server = stored.toString().trimmed();
    if (QString problem = siteSettings::serverAddressProblem(server); !problem.isEmpty())
        return {.value = std::nullopt, .refusal = std::move(problem)};
    return {.value = server, .refusal = {}};
}

Reading<std::chrono::seconds> readIdleLogout(const QVariant &stored)
{
    if (const std::optional<std::chrono::seconds> seconds = siteSettings::idleLogoutOf(stored.toString()))
        return {.value = seconds, .refusal = {}};
    return {.value = std::nullopt,
            .refusal = QStringLiteral("it takes a number of seconds from 0 to 86400.")};
}

Reading<bool> readFlag(const QVariant &stored)
{
    const QString word = stored.toString().trimmed().toLower();
    if (word == QLatin1String("true") || word == QLatin1String("1") || word == QLatin1String("yes"))
        return {.value = true, .refusal = {}};
    if (word == QLatin1String("false") || word == QLatin1String("0") || word == QLatin1String("no"))
        return {.value = false, .refusal = {}};
    return {.value = std::nullopt, .refusal = QStringLiteral("it takes true or false.")};
}

Reading<RendererSetting> readRenderer(const QVariant &stored)
{
    if (const std::optional<RendererSetting> setting = rendererSetting::fromText(stored.toString()))
        return {.value = setting, .refusal = {}};
    return {.value = std::nullopt, .refusal = QStringLiteral("it takes auto, gpu or software.")};
}

Reading<RendererSetting> readSoftwareRender(const QVariant &stored)
{
    const Reading<bool> flag = readFlag(stored);
    if (!flag.value)
        return {.value = std::nullopt, .refusal = flag.refusal};
    return {.value = *flag.value ? RendererSetting::Software : RendererSetting::Gpu, .refusal = {}};
}

Reading<ProxySetting> readProxy(const QVariant &stored)
{
    const QString text = stored.toString();
    if (const std::optional<ProxySetting> proxy = ProxySetting::fromText(text))
        return {.value = proxy, .refusal = {}};
    // Named without the user and password it may hold: the refusal is logged and shown on the screen.
    static const QRegularExpression userInfo(QStringLiteral("://[^/@]*@"));
    const QString shown = QString(text).replace(userInfo, QStringLiteral("://...@"));
    return {.value = std::nullopt,
            .refusal = QStringLiteral("\"%1\" is not a proxy; it takes system (the system's proxy settings), "
                                      "none (no proxy) or http://host:port (an HTTP proxy, with no user, "
                                      "password or path).")
                           .arg(shown)};
}

Reading<QString> readLogFile(const QVariant &stored)
{
    const QString path = stored.toString();
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return {.value = path, .refusal = {}};
    return {.value = std::nullopt,
            .refusal = QStringLiteral("\"%1\" is not an absolute path; it takes the log file's absolute "
                                      "path, or nothing for the default file.")
                           .arg(path)};
}

Reading<QStringList> readLanguages(const QVariant &stored)
{
    // An INI file gives a value with commas as a list already, a registry string as its text.
    const QStringList given = stored.metaType().id() == QMetaType::QStringList
                                  ? stored.toStringList()
                                  : stored.toString().split(u',');
    QStringList codes;
    for (const QString &each : given) {
        const QString name = each.trimmed();
        if (name.isEmpty())
            continue;
        const std::optional<carriedLanguages::Language> language = carriedLanguages::find(name);
        if (!language)
            return {.value = std::nullopt,
                    .refusal = QStringLiteral("\"%1\" is not a language this terminal carries; it takes "
                                              "languages from %2, separated by commas, the site's default "
                                              "first.")
                                   .arg(name, carriedLanguages::codes().join(QStringLiteral(", ")))};
        if (!codes.contains(language->code))
            codes << language->code;
    }
    return {.value = codes, .refusal = {}};
}

Reading<std::chrono::milliseconds> readBadgeKeyGap(const QVariant &stored)
{
    bool isNumber = false;
    const std::chrono::milliseconds gap(stored.toString().trimmed().toUInt(&isNumber));
    if (isNumber && gap <= longestBadgeKeyGap)
        return {.value = gap, .refusal = {}};
    return {.value = std::nullopt,
            .refusal = QStringLiteral("it takes a number of milliseconds from 0 to %1.")
                           .arg(longestBadgeKeyGap.count())};
}

Reading<QRegularExpression> readBadgePattern(const QVariant &stored)
{
    const QString text = stored.toString();
    const QRegularExpression pattern(text);
    if (!pattern.isValid())
        return {.value = std::nullopt,
                .refusal = QStringLiteral("\"%1\" is not a regular expression: %2 at character %3.")
                               .arg(text, pattern.errorString())
                               .arg(pattern.patternErrorOffset())};
    if (pattern.captureCount() != 1)
        return {.value = std::nullopt,
                .refusal = QStringLiteral("\"%1\" has %2 capture groups; it takes a regular expression "
                                          "with exactly one, which picks the code out of the read.")
                               .arg(text)
                               .arg(pattern.captureCount())};
    return {.value = pattern, .refusal = {}};
}

QStringList names()
{
    QStringList names;
    forEachRow([&names](const auto &row) { names.append(QLatin1String(row.name)); });
    return names;
}

} // namespace optionTable
