#include "app/command_line.h"

#include "app/exit_code.h"
#include "settings/option_table.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The value of the option `name` when it is given and read by the option table's rule of the same
// name; nothing otherwise. The server and the idle logout keep rules of their own here, the flags
// take no value.
std::optional<QString> valueReadByTheTable(const QCommandLineParser &parser, const char *name)
{
    static constexpr std::array readByTheTable{"renderer",  "proxy",         "log-file",
                                               "languages", "badge-key-gap", "badge-pattern"};
    const bool read = std::any_of(readByTheTable.cbegin(), readByTheTable.cend(),
                                  [name](const char *each) { return qstrcmp(each, name) == 0; });
    if (!read || !parser.isSet(QLatin1String(name)))
        return std::nullopt;
    return parser.value(QLatin1String(name));
}

} // namespace

CommandLine::CommandLine()
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
    , m_idleLogout(
          QStringLiteral("idle-logout"),
          QStringLiteral(
              "End an employee's session after <seconds> without input on an employee page, "
              "with a countdown in the last 10 seconds; 0 never ends it (default: the site setting, or 60)."),
          QStringLiteral("seconds"))
    , m_kiosk(QStringLiteral("kiosk"),
              QStringLiteral("Run as a kiosk: full screen, without a window frame, the mouse pointer hidden "
                             "after 3 seconds without movement (also the site setting's kiosk=true)."))
    , m_virtualKeyboard(QStringLiteral("virtual-keyboard"),
                        QStringLiteral("Show an on-screen keyboard whenever a field takes the focus, for a "
                                       "terminal without a physical keyboard."))
    , m_softwareRender(QStringLiteral("software-render"), QStringLiteral("The same as --renderer software."))
    , m_renderer(
          QStringLiteral("renderer"),
          QStringLiteral("Draw with <renderer>: auto chooses Qt Quick's software renderer, which redraws "
                         "only what changed, where the graphics processor is missing or runs on the "
                         "processor, and the default renderer otherwise; gpu always the default one; "
                         "software always the software one (default: the site setting, or auto)."),
          QStringLiteral("renderer"))
    , m_server(QStringLiteral("server"),
               QStringLiteral("The HR server, as https://host[:port] (plain http only to this machine); "
                              "overrides the system setting and the built-in address."),
               QStringLiteral("address"))
    , m_proxy(QStringLiteral("proxy"),
              QStringLiteral("Reach the server through <proxy>: system for the system's proxy settings, none "
                             "for no proxy, or http://host:port for an HTTP proxy (default: the site "
                             "setting, or system)."),
              QStringLiteral("proxy"))
    , m_logFile(
          QStringLiteral("log-file"),
#ifdef Q_OS_WIN
          QStringLiteral("Keep the log in the file <path>, an absolute path (default: the site setting, "
                         "or a file in %ProgramData%\\Tarnwick\\Pellum\\logs; empty: the default)."),
#else
          QStringLiteral("Keep the log in the file <path>, an absolute path (default: the site setting, "
                         "or no file; empty: the default)."),
#endif
          QStringLiteral("path"))
    , m_languages(
          QStringLiteral("languages"),
          QStringLiteral("Speak the <languages>, codes separated by commas (en, de, fr, es, pt_BR, hi, "
                         "ar): the first is the site's default, and with more than one the login "
                         "page offers each for a visit (default: the site setting, or the system's "
                         "language)."),
          QStringLiteral("languages"))
    , m_badgeKeyGap(
          QStringLiteral("badge-key-gap"),
          QStringLiteral("Read keys that come at most <ms> milliseconds apart and end with Enter or "
                         "Tab, at least 3 characters, as a badge or barcode reader's code, wherever "
                         "the focus is; 0 turns this off (default: the site setting, or 30)."),
          QStringLiteral("ms"))
    , m_badgePattern(QStringLiteral("badge-pattern"),
                     QStringLiteral("A regular expression with one capture group that must match a badge's "
                                    "whole read and picks its code out of it (default: the site setting, or "
                                    "the whole read without blanks around it)."),
                     QStringLiteral("pattern"))
    , m_check(
          QStringLiteral("check"),
          QStringLiteral("Check this terminal's set-up without opening a window: the setting in force, the "
                         "server and its certificate, the device code and its registration, the secure "
                         "store's folder. Prints one line per check; exits with 0 only if all pass."))
    , m_probeGraphics(QStringLiteral("probe-graphics"))
{
    m_probeGraphics.setFlags(QCommandLineOption::HiddenFromHelp);
    m_parser.addOption(m_idleLogout);
    m_parser.addOption(m_kiosk);
    m_parser.addOption(m_virtualKeyboard);
    m_parser.addOption(m_softwareRender);
    m_parser.addOption(m_renderer);
    m_parser.addOption(m_server);
    m_parser.addOption(m_proxy);
    m_parser.addOption(m_logFile);
    m_parser.addOption(m_languages);
    m_parser.addOption(m_badgeKeyGap);
    m_parser.addOption(m_badgePattern);
    m_parser.addOption(m_check);
    m_parser.addOption(m_probeGraphics);
    m_parser.setApplicationDescription(
        QStringLiteral("The desktop client of a shared HR terminal: employees log in with their employee "
                       "code and PIN, check in or out, apply for leave, follow their leave requests and "
                       "read announcements.\n\n"
                       "Exit status: 0 after a normal quit, or when a terminal already runs in this "
                       "session and comes to the front; 1 when --check finds a problem; 64 for an unknown "
                       "option or a refused value; 75 when the terminal already running does not answer; "
                       "78 when the site setting or the group policy is refused and the terminal does not "
                       "start. Any other status is a crash."));
}

void CommandLine::answerHelpOrVersion(int &argc, char **argv)
{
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
    if (m_parser.isSet(m_version))
        m_parser.showVersion();
    m_parser.showHelp();
}

void CommandLine::process(const QCoreApplication &application)
{
    const auto refuse = [](const QString &message) {
        std::fputs(qPrintable(QStringLiteral("pellum: %1\n").arg(message)), stderr);
        std::exit(exitCode::badCommandLine);
    };
    // Qt's own parse would end the process with 1 on an unknown option, the status of a failed check.
    if (!m_parser.parse(application.arguments()))
        refuse(m_parser.errorText());
    // What is left to it: --help-all, which lists Qt's options too.
    m_parser.process(application);
    if (m_parser.isSet(m_idleLogout) && !siteSettings::idleLogoutOf(m_parser.value(m_idleLogout)))
        refuse(QStringLiteral("--idle-logout takes a number of seconds from 0 to 86400."));
    if (m_parser.isSet(m_server)) {
        if (const QString problem = siteSettings::serverAddressProblem(m_parser.value(m_server));
            !problem.isEmpty())
            refuse(QStringLiteral("--server: %1").arg(problem));
    }
    optionTable::forEachRow([&](const auto &row) {
        if (const std::optional<QString> value = valueReadByTheTable(m_parser, row.name)) {
            if (const auto reading = row.read(*value); !reading.value)
                refuse(QStringLiteral("--%1: %2").arg(QLatin1String(row.name), reading.refusal));
        }
    });
}

SiteSettings CommandLine::given() const
{
    SiteSettings given;
    if (m_parser.isSet(m_server))
        given.server = m_parser.value(m_server);
    if (m_parser.isSet(m_idleLogout))
        given.idleLogout = siteSettings::idleLogoutOf(m_parser.value(m_idleLogout));
    if (m_parser.isSet(m_kiosk))
        given.kiosk = true;
    if (m_parser.isSet(m_virtualKeyboard))
        given.virtualKeyboard = true;
    if (m_parser.isSet(m_softwareRender))
        given.renderer = RendererSetting::Software;
    // --renderer over --software-render where both are given, as in the setting.
    optionTable::forEachRow([&](const auto &row) {
        if (const std::optional<QString> value = valueReadByTheTable(m_parser, row.name))
            given.*row.given = row.read(*value).value;
    });
    return given;
}
