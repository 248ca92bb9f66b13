#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <chrono>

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

    /// How long an employee page may stay without input before the session ends; zero for never.
    [[nodiscard]] std::chrono::seconds idleLogout() const { return m_idleLogoutTime; }
    /// Full screen without a window frame, the mouse pointer hidden while it does not move.
    [[nodiscard]] bool kiosk() const { return m_parser.isSet(m_kiosk); }
    /// The on-screen keyboard asked for. Known once answerHelpOrVersion() has returned, before the GUI
    /// application exists, which is when Qt chooses its input method.
    [[nodiscard]] bool virtualKeyboard() const { return m_parser.isSet(m_virtualKeyboard); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_idleLogout;
    QCommandLineOption m_kiosk;
    QCommandLineOption m_virtualKeyboard;
    std::chrono::seconds m_idleLogoutTime{};
};
