#pragma once

#include "settings/site_settings.h"

#include <QString>

#include <chrono>

/// The options the terminal runs with, each with where it came from: the command line over the
/// system setting over the built-in defaults.
struct TerminalOptions {
    enum class Source { BuiltIn, SystemSetting, CommandLine };

    template <typename T> struct InForce {
        T value;
        Source source = Source::BuiltIn;
    };

    InForce<QString> server;
    InForce<std::chrono::seconds> idleLogout;
    InForce<bool> kiosk;
    InForce<bool> virtualKeyboard;
    InForce<bool> softwareRender;

    /// `commandLine` over `site` over the defaults, with `builtInServer` the build's address.
    [[nodiscard]] static TerminalOptions resolve(const SiteSettings &commandLine, const SiteSettings &site,
                                                 const QString &builtInServer);
};
