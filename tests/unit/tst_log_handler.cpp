#include "core/event_log.h"
#include "core/log_handler.h"
#include "core/log_line.h"
#include "core/logging.h"
#include "core/system_log_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include "event_messages.h"

#include <memory>
#include <windows.h>
#endif

namespace {

// The argument that makes the suite a child process which logs as the client does.
constexpr char childArgument[] = "--log-as-the-client";

struct Message {
    QtMsgType type;
    QString category;
    QString text;
};

// What reaches the handler that was installed before the log handler: Qt's own output in the client.
std::vector<Message> g_passedOn;

void passOnto(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_passedOn.push_back({type, QString::fromLatin1(context.category), text});
}

void discard(QtMsgType, const QMessageLogContext &, const QString &) {}

// The handler that the log handler passes messages on to, for as long as this lives.
class PassedOn {
public:
    explicit PassedOn(QtMessageHandler handler = passOnto)
        : m_before(qInstallMessageHandler(handler))
    {
        g_passedOn.clear();
    }
    ~PassedOn() { qInstallMessageHandler(m_before); }
    PassedOn(const PassedOn &) = delete;
    PassedOn &operator=(const PassedOn &) = delete;

    [[nodiscard]] static QStringList notices()
    {
        QStringList notices;
        for (const Message &message : g_passedOn) {
            if (message.category == QLatin1String("pellum.log"))
                notices << message.text;
        }
        return notices;
    }

private:
    QtMessageHandler m_before;
};

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1String(logLine::end));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The time, the level, the category and the message of a line of the log file.
const QRegularExpression lineForm(QStringLiteral(
    R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d) (debug|info|warning|critical|fatal) (\S+) (.*)$)"));

QDateTime utcOffset(int seconds)
{
    return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 6, 7), Qt::OffsetFromUTC, seconds);
}

// The file that <name>.<suffix> moves aside to as its `number`th.
QString movedName(const QString &name, int number)
{
    const int dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringLiteral("%1.%2").arg(name).arg(number)
                   : QStringLiteral("%1.%2%3").arg(name.left(dot)).arg(number).arg(name.mid(dot));
}

// Every line of the file and of those moved aside from it, oldest first.
QStringList allLinesOf(const QDir &folder, const QString &name)
{
    const QStringList files = folder.entryList(QDir::Files);
    QStringList lines;
    for (int number = int(files.size()); number >= 1; --number)
        lines += linesOf(folder.filePath(movedName(name, number)));
    return lines + linesOf(folder.filePath(name));
}

// The child's part: the handler installed first thing, before any Qt application exists, as in main.
int logAsTheClient(const QString &file)
{
    const LogHandler handler = installLogHandler({.file = file});
    qCWarning(lcNet) << "A warning from the child, Zoë";
    qCCritical(lcStore) << "A critical message from the child";
    qCInfo(lcSession) << "Info stays out by default";
    return 0;
}

} // namespace

/// The log handler: the file's lines and their rotation, what each destination takes, several
/// threads at once, a file that fails, Qt's own output beside it and the Windows Event Log.
class TestLogHandler : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        m_dir.reset();
    }

    void aLineTellsTimeLevelCategoryAndMessage_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("east of UTC")
            << utcOffset(19800) << QtWarningMsg << QByteArray("pellum.net")
            << QStringLiteral("POST /api/login 200")
            << QStringLiteral("2026-03-04T09:05:06.007+05:30 warning pellum.net POST /api/login 200");
        QTest::newRow("west of UTC") << utcOffset(-12600) << QtCriticalMsg << QByteArray("pellum.store")
                                     << QStringLiteral("unreadable")
                                     << QStringLiteral(
                                            "2026-03-04T09:05:06.007-03:30 critical pellum.store unreadable");
        QTest::newRow("UTC") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999), Qt::UTC) << QtInfoMsg
                             << QByteArray("pellum.session") << QStringLiteral("ends")
                             << QStringLiteral("2026-12-31T23:59:59.999+00:00 info pellum.session ends");
        QTest::newRow("no category") << utcOffset(0) << QtDebugMsg << QByteArray()
                                     << QStringLiteral("Qt's own")
                                     << QStringLiteral(
                                            "2026-03-04T09:05:06.007+00:00 debug default Qt's own");
        QTest::newRow("fatal") << utcOffset(3600) << QtFatalMsg << QByteArray("pellum.ui")
                               << QStringLiteral("gone")
                               << QStringLiteral("2026-03-04T09:05:06.007+01:00 fatal pellum.ui gone");
        QTest::newRow("line ends")
            << utcOffset(0) << QtWarningMsg << QByteArray("pellum.net") << QStringLiteral("one\ntwo\r\nthree")
            << QStringLiteral("2026-03-04T09:05:06.007+00:00 warning pellum.net one\\ntwo\\r\\nthree");
        QTest::newRow("terminal control")
            << utcOffset(0) << QtWarningMsg << QByteArray("pellum.net") << QStringLiteral("\x1b[2Jgone\u2028")
            << QStringLiteral("2026-03-04T09:05:06.007+00:00 warning pellum.net \\x1b[2Jgone\\x2028");
        QTest::newRow("tabs and letters kept")
            << utcOffset(0) << QtWarningMsg << QByteArray("pellum.ui")
            << QStringLiteral("Zoë\tC:\\ProgramData")
            << QStringLiteral("2026-03-04T09:05:06.007+00:00 warning pellum.ui Zoë\tC:\\ProgramData");
    }
    void aLineTellsTimeLevelCategoryAndMessage()
    {
        QFETCH(QDateTime, when);
        QFETCH(QtMsgType, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(QString, line);
        const char *name = category.isNull() ? nullptr : category.constData();
        QCOMPARE(logLine::line(when, type, name, message), line);
        // The event's text is the line without its time and level.
        QCOMPARE(logLine::text(name, message), line.section(u' ', 2));
    }

    void theFileTakesWhatTheRulesLetThrough_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("by default") << QString() << QStringList{QStringLiteral("warning")};
        QTest::newRow("all of a category")
            << QStringLiteral("pellum.net.debug=true\npellum.net.info=true")
            << QStringList{QStringLiteral("debug"), QStringLiteral("info"), QStringLiteral("warning")};
        QTest::newRow("warnings off") << QStringLiteral("pellum.net.warning=false") << QStringList();
    }
    void theFileTakesWhatTheRulesLetThrough()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, levels);
        // In a folder still to be made: the handler makes it.
        const QString path = m_dir->filePath(QStringLiteral("logs/pellum.log"));
        QLoggingCategory::setFilterRules(rules);
        {
            const PassedOn passedOn;
            const LogHandler handler = installLogHandler({.file = path});
            qCDebug(lcNet) << "debug from the network, Zoë";
            qCInfo(lcNet) << "info from the network, Zoë";
            qCWarning(lcNet) << "warning from the network, Zoë";
            QCOMPARE(int(g_passedOn.size()), int(levels.size()));
        }

        const QStringList lines = linesOf(path);
        QCOMPARE(lines.size(), levels.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch parts = lineForm.match(lines[i]);
            QVERIFY2(parts.hasMatch(), qPrintable(lines[i]));
            // The local time, with the offset local time had then.
            const QDateTime when = QDateTime::fromString(parts.captured(1), Qt::ISODateWithMs);
            QVERIFY2(when.isValid(), qPrintable(lines[i]));
            QCOMPARE(when.offsetFromUtc(), when.toLocalTime().offsetFromUtc());
            QCOMPARE(parts.captured(2), levels[i]);
            QCOMPARE(parts.captured(3), QStringLiteral("pellum.net"));
            QCOMPARE(parts.captured(4), QStringLiteral("%1 from the network, Zoë").arg(levels[i]));
        }
    }

    void anEarlierRunsLinesStay()
    {
        const QString path = m_dir->filePath(QStringLiteral("pellum.log"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray("an earlier run") + logLine::end);
        earlier.close();
        {
            const PassedOn passedOn;
            const LogHandler handler = installLogHandler({.file = path});
            qCWarning(lcNet) << "this run";
        }
        const QStringList lines = linesOf(path);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("an earlier run"));
        QVERIFY(lines[1].endsWith(QLatin1String(" warning pellum.net this run")));
    }

    void theFileMovesAsideAtItsCap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("files");
        // 200 lines of about 55 bytes: past a cap of 1000 bytes ten times and more.
        QTest::newRow("three kept") << QStringLiteral("pellum.log") << qint64(1000) << 3
                                    << QStringList{
                                           QStringLiteral("pellum.1.log"), QStringLiteral("pellum.2.log"),
                                           QStringLiteral("pellum.3.log"), QStringLiteral("pellum.log")};
        QTest::newRow("one kept") << QStringLiteral("pellum.log") << qint64(1000) << 1
                                  << QStringList{QStringLiteral("pellum.1.log"),
                                                 QStringLiteral("pellum.log")};
        QTest::newRow("none kept") << QStringLiteral("pellum.log") << qint64(1000) << 0
                                   << QStringList{QStringLiteral("pellum.log")};
        QTest::newRow("below the cap") << QStringLiteral("pellum.log") << qint64(100000) << 3
                                       << QStringList{QStringLiteral("pellum.log")};
        QTest::newRow("a name without suffix")
            << QStringLiteral("terminal") << qint64(1000) << 2
            << QStringList{QStringLiteral("terminal"), QStringLiteral("terminal.1"),
                           QStringLiteral("terminal.2")};
    }
    void theFileMovesAsideAtItsCap()
    {
        QFETCH(QString, name);
        QFETCH(qint64, cap);
        QFETCH(int, kept);
        QFETCH(QStringList, files);
        constexpr int written = 200;
        const QDir folder(m_dir->path());
        {
            const PassedOn passedOn(discard);
            const LogHandler handler =
                installLogHandler({.file = folder.filePath(name), .fileCap = cap, .keptFiles = kept});
            for (int number = 0; number < written; ++number)
                qCWarning(lcNet).noquote() << "line" << number;
            QCOMPARE(PassedOn::notices(), QStringList());
        }

        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
        // The newest lines, none lost among them and in order, from the oldest file kept to the file.
        const QStringList lines = allLinesOf(folder, name);
        QVERIFY(!lines.isEmpty());
        qsizetype longest = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int number = written - int(lines.size() - i);
            QVERIFY2(lines[i].endsWith(QStringLiteral(" warning pellum.net line %1").arg(number)),
                     qPrintable(lines[i]));
            longest = std::max(longest, lines[i].toUtf8().size() + qsizetype(qstrlen(logLine::end)));
        }
        // None is past the cap, and each moved aside only when the next line would have taken it past.
        for (const QString &file : files) {
            const qint64 size = QFileInfo(folder.filePath(file)).size();
            QVERIFY2(size <= cap, qPrintable(file));
            if (file != name)
                QVERIFY2(size + longest > cap, qPrintable(file));
        }
    }

    void aFileFullFromAnEarlierRunMovesAsideFirst()
    {
        const QDir folder(m_dir->path());
        QFile earlier(folder.filePath(QStringLiteral("pellum.log")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(990, 'x') + logLine::end);
        earlier.close();
        {
            const PassedOn passedOn(discard);
            const LogHandler handler =
                installLogHandler({.file = earlier.fileName(), .fileCap = 1000, .keptFiles = 3});
            qCWarning(lcNet) << "this run";
        }
        QCOMPARE(linesOf(folder.filePath(QStringLiteral("pellum.1.log"))), QStringList{QString(990, u'x')});
        const QStringList lines = linesOf(earlier.fileName());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].endsWith(QLatin1String(" warning pellum.net this run")));
    }

    void threadsLoggingAtOnceWriteWholeLines()
    {
        constexpr int threads = 2;
        constexpr int perThread = 3000;
        const QDir folder(m_dir->path());
        {
            const PassedOn passedOn(discard);
            // Small files, so that the file also moves aside while the threads write.
            const LogHandler handler =
                installLogHandler({.file = folder.filePath(QStringLiteral("pellum.log")),
                                   .fileCap = 32 * 1024,
                                   .keptFiles = 200});
            std::vector<std::jthread> writers;
            for (int thread = 0; thread < threads; ++thread) {
                writers.emplace_back([thread] {
                    const QString padding(64, QChar(u'a' + thread));
                    for (int number = 0; number < perThread; ++number)
                        qCWarning(lcNet).noquote() << "thread" << thread << "line" << number << padding;
                });
            }
        }

        const QStringList lines = allLinesOf(folder, QStringLiteral("pellum.log"));
        QCOMPARE(lines.size(), threads * perThread);
        static const QRegularExpression message(QStringLiteral(R"(^thread (\d) line (\d+) ([a-z])\3{63}$)"));
        int next[threads] = {};
        for (const QString &line : lines) {
            const QRegularExpressionMatch parts = lineForm.match(line);
            QVERIFY2(parts.hasMatch(), qPrintable(line));
            const QRegularExpressionMatch own = message.match(parts.captured(4));
            QVERIFY2(own.hasMatch(), qPrintable(line));
            const int thread = own.captured(1).toInt();
            QCOMPARE(own.captured(3), QString(QChar(u'a' + thread)));
            QCOMPARE(own.captured(2).toInt(), next[thread]++);
        }
    }

    void aFileThatFailsIsLeftOffWithOneNotice_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no folder can be made")
            << QStringLiteral("folder") << QStringLiteral("cannot be made");
        QTest::newRow("the file is a folder") << QStringLiteral("file") << QStringLiteral("cannot be opened");
        QTest::newRow("the disk is full") << QStringLiteral("full") << QStringLiteral("could not be written");
        QTest::newRow("no file can move aside")
            << QStringLiteral("aside") << QStringLiteral("cannot be removed");
    }
    void aFileThatFailsIsLeftOffWithOneNotice()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QDir folder(m_dir->path());
        QString path = folder.filePath(QStringLiteral("pellum.log"));
        if (fault == QLatin1String("folder")) {
            QFile blocker(folder.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = folder.filePath(QStringLiteral("blocker/logs/pellum.log"));
        } else if (fault == QLatin1String("file")) {
            QVERIFY(folder.mkdir(QStringLiteral("pellum.log")));
        } else if (fault == QLatin1String("full")) {
#ifdef Q_OS_WIN
            QSKIP("Windows has no device that is always full, as Linux has /dev/full");
#endif
            path = QStringLiteral("/dev/full");
        } else {
            // Where the oldest file moved aside would be removed, a folder that cannot be.
            QVERIFY(folder.mkpath(QStringLiteral("pellum.1.log/held")));
        }

        const PassedOn passedOn;
        {
            const LogHandler handler = installLogHandler({.file = path, .fileCap = 200, .keptFiles = 1});
            for (int number = 0; number < 20; ++number)
                qCWarning(lcNet).noquote() << "the terminal goes on" << number;
        }
        const QStringList notices = PassedOn::notices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].startsWith(
                     QStringLiteral("The log file %1 is off: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(notices[0]));
        QVERIFY2(notices[0].contains(reason), qPrintable(notices[0]));
        int goneOn = 0;
        for (const Message &message : g_passedOn)
            goneOn += message.text.startsWith(QLatin1String("the terminal goes on")) ? 1 : 0;
        QCOMPARE(goneOn, 20);
    }

    void qtsOwnOutputTellsTheCategory()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A Qt built with journald support would write to the journal when no terminal is attached;
        // Debian's is built without it and writes to stderr, as Qt for Windows does with this set.
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        child.setProcessEnvironment(environment);
        const QString file = m_dir->filePath(QStringLiteral("child.log"));
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(childArgument), file});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QStringList output = QString::fromLocal8Bit(child.readAllStandardError())
                                       .split(QRegularExpression(QStringLiteral("\r?\n")));
        QVERIFY2(output.contains(QStringLiteral("pellum.net: A warning from the child, Zoë")),
                 qPrintable(output.join(u'\n')));
        QVERIFY2(output.contains(QStringLiteral("pellum.store: A critical message from the child")),
                 qPrintable(output.join(u'\n')));
        const QStringList lines = linesOf(file);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QStringLiteral(" warning pellum.net A warning from the child, Zoë")));
        QVERIFY(
            lines[1].endsWith(QStringLiteral(" critical pellum.store A critical message from the child")));
    }

    void thePlatformKeepsItsOwnFile()
    {
        const SystemLogFile own = systemLogFile();
        QCOMPARE(own.problem, QString());
#ifdef Q_OS_WIN
        const QString programData = qEnvironmentVariable("ProgramData");
        QVERIFY(!programData.isEmpty());
        QCOMPARE(own.path,
                 QDir::toNativeSeparators(programData + QStringLiteral("/Tarnwick/Pellum/logs/pellum.log")));
#else
        QCOMPARE(own.path, QString());
#endif
    }

    void theEventLogTakesWarningsAndUp()
    {
#ifndef Q_OS_WIN
        QSKIP("Only Windows has an Event Log");
#else
        // Wine keeps no Event Log to read back: the reports succeed, and what they carry is checked
        // through the text that Event Viewer shows, from the message table that every executable
        // linking the client's library carries, this one too.
        EventLog eventLog;
        QCOMPARE(eventLog.problem(), QString());
        const auto reported = [&eventLog](QtMsgType type, const QString &text) {
            return eventLog.report(type, text).value_or(QString());
        };
        QCOMPARE(reported(QtWarningMsg, QStringLiteral("pellum.net a warning")), QString());
        // Longer than an event's text can be: cut, not refused.
        QCOMPARE(reported(QtCriticalMsg, QStringLiteral("pellum.net ") + QString(40000, u'x')), QString());

        const std::wstring text = L"pellum.net 100% done, %1 kept";
        const DWORD_PTR arguments[] = {reinterpret_cast<DWORD_PTR>(text.c_str())};
        wchar_t *shown = nullptr;
        const DWORD length = ::FormatMessageW(
            FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY | FORMAT_MESSAGE_ALLOCATE_BUFFER,
            ::GetModuleHandleW(nullptr), PELLUM_EVENT_TEXT, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
            reinterpret_cast<wchar_t *>(&shown), 0,
            reinterpret_cast<va_list *>(const_cast<DWORD_PTR *>(arguments)));
        const std::unique_ptr<wchar_t, decltype(&::LocalFree)> owned(shown, &::LocalFree);
        QVERIFY2(length > 0, qPrintable(qt_error_string(int(::GetLastError()))));
        QCOMPARE(QString::fromWCharArray(shown, int(length)), QString::fromStdWString(text));

        const PassedOn passedOn;
        {
            const LogHandler handler =
                installLogHandler({.file = m_dir->filePath(QStringLiteral("pellum.log"))});
            qCWarning(lcNet) << "A warning for the Event Log";
            qCCritical(lcStore) << "An error for the Event Log";
        }
        QCOMPARE(PassedOn::notices(), QStringList());
#endif
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], childArgument) == 0)
        return logAsTheClient(QString::fromLocal8Bit(argv[2]));
    const QCoreApplication application(argc, argv);
    TestLogHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log_handler.moc"
