#include "settings/terminal_options.h"

#include "session/idle_logout.h"

namespace {

template <typename T>
TerminalOptions::InForce<T> pick(const std::optional<T> &commandLine, const std::optional<T> &site, T builtIn)
{
    if (commandLine)
        return {*commandLine, TerminalOptions::Source::CommandLine};
    if (site)
        return {*site, TerminalOptions::Source::SystemSetting};
    return {std::move(builtIn), TerminalOptions::Source::BuiltIn};
}

} // namespace

TerminalOptions TerminalOptions::resolve(const SiteSettings &commandLine, const SiteSettings &site,
                                         const QString &builtInServer)
{
    return {.server = pick(commandLine.server, site.server, builtInServer),
            .idleLogout = pick(commandLine.idleLogout, site.idleLogout, IdleLogout::defaultTimeout),
            .kiosk = pick(commandLine.kiosk, site.kiosk, false),
            .virtualKeyboard = pick(commandLine.virtualKeyboard, site.virtualKeyboard, false),
            .softwareRender = pick(commandLine.softwareRender, site.softwareRender, false)};
}
