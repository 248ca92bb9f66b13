#pragma once

#include "settings/site_settings.h"

#include <QString>
#include <QStringList>

#include <chrono>

/// The options the terminal runs with, each with where it came from: the group policy (an
/// administrator's enforced value) over the command line over the system setting over the built-in
/// defaults.
struct TerminalOptions {
    enum class Source { BuiltIn, SystemSetting, CommandLine, GroupPolicy };

    template <typename T> struct InForce {
        T value;
        Source source = Source::BuiltIn;
    };

    /// What each source gives, the first in precedence first.
    struct Given {
        SiteSettings policy;
        SiteSettings commandLine;
        SiteSettings site;
    };

    InForce<QString> server;
    InForce<std::chrono::seconds> idleLogout;
    InForce<bool> kiosk;
    InForce<bool> virtualKeyboard;
    InForce<RendererSetting> renderer;
    InForce<ProxySetting> proxy;
    /// An absolute path, or empty for the platform's default log file.
    InForce<QString> logFile;
    /// The site's languages, its default first; empty for the system's language.
    InForce<QStringList> languages;
    InForce<std::chrono::milliseconds> badgeKeyGap;
    InForce<QRegularExpression> badgePattern;

    /// Each option from the first source in `given` that holds it, or else its built-in value, with
    /// `builtInServer` the build's address.
    [[nodiscard]] static TerminalOptions resolve(const Given &given, const QString &builtInServer);
};
