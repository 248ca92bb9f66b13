#pragma once

#include "graphics/renderer_setting.h"
#include "net/proxy_setting.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

/// The terminal's options as one source gives them (the group policy, the command line or the site
/// setting, which sets them for the whole machine): its server, the idle logout, whether kiosk
/// mode and the on-screen keyboard are on, the renderer, the proxy to the server and the log file,
/// the languages it speaks and the badge reader. Absent values leave them to the next source. Their
/// names and rules are the rows of option_table.h.
struct SiteSettings {
    std::optional<QString> server;
    std::optional<std::chrono::seconds> idleLogout;
    std::optional<bool> kiosk;
    std::optional<bool> virtualKeyboard;
    std::optional<RendererSetting> renderer;
    std::optional<ProxySetting> proxy;
    /// An absolute path, or empty for the platform's default log file.
    std::optional<QString> logFile;
    /// Codes of carried languages (carriedLanguages), the site's default first; empty for the
    /// system's language.
    std::optional<QStringList> languages;
    /// A badge reader's gap between keys (zero: no reader), and the pattern that picks its code out.
    std::optional<std::chrono::milliseconds> badgeKeyGap;
    std::optional<QRegularExpression> badgePattern;
};

/// What reading the system setting or the group policy gave: the values, or why they are refused.
struct SiteSettingsRead {
    SiteSettings settings;
    /// Empty when the setting was read (a missing file or key reads as nothing set); otherwise a
    /// sentence naming the file or key and what is wrong, and `settings` is empty.
    QString problem;
};

namespace siteSettings {

/// The longest idle logout a setting or the command line may ask for: a day.
inline constexpr std::chrono::seconds longestIdleLogout{86400};

/// Where the machine-wide setting lives, writable by an administrator only: the INI file
/// /etc/xdg/Tarnwick/Pellum.conf on Linux, the registry key
/// HKEY_LOCAL_MACHINE\Software\Tarnwick\Pellum on Windows. Never the user's own settings, nor a
/// folder named by the environment: on a shared terminal whoever is logged in could otherwise send
/// the next person's PIN to a server of their choosing.
[[nodiscard]] QString systemLocation();

/// The registry key, under HKEY_LOCAL_MACHINE, that Group Policy writes the options to (the policies
/// of packaging/windows/policy/Pellum.admx), with the same value names and rules as the setting.
inline constexpr char policyKey[] = "Software\\Policies\\Tarnwick\\Pellum";

/// Where an administrator's group policy enforces options over every other source: the registry key
/// HKEY_LOCAL_MACHINE\Software\Policies\Tarnwick\Pellum on Windows; none on Linux, which has no
/// group policy.
[[nodiscard]] std::optional<QString> policyLocation();

/// An idle logout as the setting and the command line write it: whole seconds from 0 to a day;
/// nothing for any other text.
[[nodiscard]] std::optional<std::chrono::seconds> idleLogoutOf(const QString &text);

/// Reads the setting or the group policy at `location` (an INI file, or on Windows a registry key).
[[nodiscard]] SiteSettingsRead read(const QString &location);

/// Empty when `address` may carry the access token: scheme://host[:port] with no path, https, or
/// plain http to a loopback host only; otherwise the reason, as a sentence.
[[nodiscard]] QString serverAddressProblem(const QString &address);

} // namespace siteSettings
