#pragma once

#include "settings/site_settings.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <optional>
#include <tuple>

/// The terminal's options, one row each: what the group policy, the site setting and the command line
/// read. The group policy's template (packaging/windows/policy/Pellum.admx) is checked against it.
namespace optionTable {

/// A stored value as an option's rule reads it: the value, or else why it is refused, as a sentence.
template <typename T> struct Reading {
    std::optional<T> value;
    QString refusal;
};

/// One option: its value name in the group policy and the site setting (and `--name` on the command
/// line), where a source holds it, and the rule that reads a stored value.
template <typename T> struct Row {
    const char *name;
    std::optional<T> SiteSettings::*given;
    Reading<T> (*read)(const QVariant &stored);
};

/// https://host[:port], or plain http to this machine (siteSettings::serverAddressProblem).
[[nodiscard]] Reading<QString> readServer(const QVariant &stored);
/// Whole seconds from 0 to a day, as text or as the number a registry DWORD gives.
[[nodiscard]] Reading<std::chrono::seconds> readIdleLogout(const QVariant &stored);
/// true or false, yes or no, 1 or 0, as text or as a registry DWORD.
[[nodiscard]] Reading<bool> readFlag(const QVariant &stored);
/// auto, gpu or software (rendererSetting::fromText).
[[nodiscard]] Reading<RendererSetting> readRenderer(const QVariant &stored);
/// The renderer's older, on/off form: true for software, false for gpu.
[[nodiscard]] Reading<RendererSetting> readSoftwareRender(const QVariant &stored);
/// system, none or http://host:port (ProxySetting::fromText).
[[nodiscard]] Reading<ProxySetting> readProxy(const QVariant &stored);
/// An absolute path, or nothing for the default file. Whether its folder can be written is the log's
/// own concern, not a reason to refuse the setting.
[[nodiscard]] Reading<QString> readLogFile(const QVariant &stored);
/// Codes of languages the client carries, separated by commas ("en,de,ar"); nothing for the
/// system's language.
[[nodiscard]] Reading<QStringList> readLanguages(const QVariant &stored);
/// Whole milliseconds from 0 to longestBadgeKeyGap, as text or as a registry DWORD.
[[nodiscard]] Reading<std::chrono::milliseconds> readBadgeKeyGap(const QVariant &stored);
/// A regular expression with exactly one capture group.
[[nodiscard]] Reading<QRegularExpression> readBadgePattern(const QVariant &stored);

/// Beyond this, a person's quick typing would read as a badge.
inline constexpr std::chrono::milliseconds longestBadgeKeyGap{500};

/// Every option, in the order they are read: the first one refused is the one reported.
inline constexpr std::tuple rows{
    Row<QString>{"server", &SiteSettings::server, readServer},
    Row<std::chrono::seconds>{"idle-logout", &SiteSettings::idleLogout, readIdleLogout},
    Row<bool>{"kiosk", &SiteSettings::kiosk, readFlag},
    Row<bool>{"virtual-keyboard", &SiteSettings::virtualKeyboard, readFlag},
    // Before renderer, which wins where a source gives both.
    Row<RendererSetting>{"software-render", &SiteSettings::renderer, readSoftwareRender},
    Row<RendererSetting>{"renderer", &SiteSettings::renderer, readRenderer},
    Row<ProxySetting>{"proxy", &SiteSettings::proxy, readProxy},
    Row<QString>{"log-file", &SiteSettings::logFile, readLogFile},
    Row<QStringList>{"languages", &SiteSettings::languages, readLanguages},
    Row<std::chrono::milliseconds>{"badge-key-gap", &SiteSettings::badgeKeyGap, readBadgeKeyGap},
    Row<QRegularExpression>{"badge-pattern", &SiteSettings::badgePattern, readBadgePattern},
};

/// Calls `visit` with each row in turn.
template <typename Visit> void forEachRow(Visit &&visit)
{
    std::apply([&visit](const auto &...row) { (visit(row), ...); }, rows);
}

/// The value names of every option, in the table's order.
[[nodiscard]] QStringList names();

} // namespace optionTable
