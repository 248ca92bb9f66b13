#include "command_line.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

CommandLine::CommandLine()
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
    , m_idleLogout(
          QStringLiteral("idle-logout"),
          QStringLiteral("End an employee's session after <seconds> without input on an employee page, "
                         "with a countdown in the last 10 seconds; 0 never ends it (default: 60)."),
          QStringLiteral("seconds"), QStringLiteral("60"))
    , m_kiosk(QStringLiteral("kiosk"),
              QStringLiteral("Run as a kiosk: full screen, without a window frame, the mouse pointer hidden "
                             "after 3 seconds without movement."))
    , m_virtualKeyboard(QStringLiteral("virtual-keyboard"),
                        QStringLiteral("Show an on-screen keyboard whenever a field takes the focus, for a "
                                       "terminal without a physical keyboard."))
{
    m_parser.addOption(m_idleLogout);
    m_parser.addOption(m_kiosk);
    m_parser.addOption(m_virtualKeyboard);
    m_parser.setApplicationDescription(
        QStringLiteral("The desktop client of a shared HR terminal: employees log in with their employee "
                       "code and PIN, check in or out, apply for leave, follow their leave requests and "
                       "read announcements."));
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv)
{
    // No application object exists yet to supply arguments(), so the list is built by hand. It
    // keeps argv[0], because parse() takes the first entry for the program's name and skips it.
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Qt's own options are still in the list and fail this parse as unknown; process() reports what is
    // left wrong once the GUI application has taken them. The options recognised here are set anyway.
    m_parser.parse(arguments);
    if (!m_parser.isSet(m_help) && !m_parser.isSet(m_version))
        return;
    // The help names the program as it was called, which only an application object knows; a core one
    // needs no display.
    const QCoreApplication application(argc, argv);
    // showVersion() and showHelp() both exit the process, so with `--help --version` only the
    // version is printed, and nothing after this point runs for either option.
    if (m_parser.isSet(m_version))
        m_parser.showVersion();
    m_parser.showHelp();
}

void CommandLine::process(const QCoreApplication &application)
{
    m_parser.process(application);
    bool isNumber = false;
    const uint seconds = m_parser.value(m_idleLogout).toUInt(&isNumber);
    // A day at most: beyond that the value can only be a mistake.
    if (!isNumber || seconds > 86400) {
        std::fputs("pellum: --idle-logout takes a number of seconds from 0 to 86400.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    m_idleLogoutTime = std::chrono::seconds(seconds);
}
