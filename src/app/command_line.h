#pragma once

#include "settings/site_settings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

/// The application's command line. An option is one QCommandLineOption member, added to the parser in
/// the constructor and read through a getter once process() has run.
class CommandLine {
public:
    CommandLine();

    /// Answers `--help` and `--version` and ends the process when the arguments ask for either; returns
    /// otherwise. Call it before the GUI application exists: neither answer needs a display.
    void answerHelpOrVersion(int &argc, char **argv);

    /// Reads the arguments that the application left after taking Qt's own (`-platform` …). An unknown
    /// option or a malformed value is reported and ends the process, as does `--help-all`, which lists
    /// Qt's options too.
    void process(const QCoreApplication &application);

    /// The terminal's options that the arguments give, each absent when not given: they override the
    /// system setting. Kiosk mode and the on-screen keyboard can only be turned on here. Known once
    /// answerHelpOrVersion() has returned (before the GUI application exists, which is when Qt chooses its
    /// input method, and before any window, which is when Qt Quick chooses its renderer), checked once
    /// process() has run.
    [[nodiscard]] SiteSettings given() const;
    /// Whether the terminal's set-up is to be checked (`--check`) instead of opening a window.
    [[nodiscard]] bool check() const { return m_parser.isSet(m_check); }
    /// Whether this process is the graphics probe (GraphicsProbe), which the client starts itself.
    [[nodiscard]] bool probeGraphics() const { return m_parser.isSet(m_probeGraphics); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_idleLogout;
    QCommandLineOption m_kiosk;
    QCommandLineOption m_virtualKeyboard;
    QCommandLineOption m_softwareRender;
    QCommandLineOption m_renderer;
    QCommandLineOption m_server;
    QCommandLineOption m_proxy;
    QCommandLineOption m_logFile;
    QCommandLineOption m_languages;
    QCommandLineOption m_badgeKeyGap;
    QCommandLineOption m_badgePattern;
    QCommandLineOption m_check;
    QCommandLineOption m_probeGraphics;
};
