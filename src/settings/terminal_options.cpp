#include "settings/terminal_options.h"

#include "kiosk/badge_input.h"
#include "session/idle_logout.h"

#include <utility>

namespace {

template <typename T>
TerminalOptions::InForce<T> pick(const TerminalOptions::Given &given, std::optional<T> SiteSettings::*option,
                                 T builtIn)
{
    using Source = TerminalOptions::Source;
    for (const auto &[source, settings] :
         {std::pair{Source::GroupPolicy, &given.policy}, std::pair{Source::CommandLine, &given.commandLine},
          std::pair{Source::SystemSetting, &given.site}}) {
        if (const std::optional<T> &value = settings->*option)
            return {*value, source};
    }
    return {std::move(builtIn), Source::BuiltIn};
}

} // namespace

TerminalOptions TerminalOptions::resolve(const Given &given, const QString &builtInServer)
{
    return {.server = pick(given, &SiteSettings::server, builtInServer),
            .idleLogout = pick(given, &SiteSettings::idleLogout, IdleLogout::defaultTimeout),
            .kiosk = pick(given, &SiteSettings::kiosk, false),
            .virtualKeyboard = pick(given, &SiteSettings::virtualKeyboard, false),
            .renderer = pick(given, &SiteSettings::renderer, RendererSetting::Auto),
            .proxy = pick(given, &SiteSettings::proxy, ProxySetting{}),
            .logFile = pick(given, &SiteSettings::logFile, QString()),
            .languages = pick(given, &SiteSettings::languages, QStringList()),
            .badgeKeyGap = pick(given, &SiteSettings::badgeKeyGap, BadgeInput::defaultKeyGap),
            .badgePattern = pick(given, &SiteSettings::badgePattern, BadgeInput::defaultPattern())};
}
