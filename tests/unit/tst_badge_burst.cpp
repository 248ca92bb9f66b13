#include "kiosk/badge_burst.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// One event of a script such as "0:1 5:0 12:Return": its time in milliseconds, then a character
// typed, a key (Return, Enter, Tab, Backtab, Shift, Escape), "Ctrl+V", "paste(text)" (one key event
// carrying several characters), "repeat(c)" (a held key's repetition), "commit(text)" (an input
// method's or the on-screen keyboard's text, which carries no time) or "sent(c)" (a key press that a
// program sends, as the on-screen keyboard does, rather than a keyboard).
std::unique_ptr<QEvent> eventOf(const QString &token)
{
    const qsizetype colon = token.indexOf(u':');
    const quint64 at = token.left(colon).toULongLong();
    QString what = token.mid(colon + 1);
    const bool sent = what.startsWith(QLatin1String("sent("));
    if (sent)
        what = what.mid(5).chopped(1);
    const auto inside = [&what] { return what.mid(what.indexOf(u'(') + 1).chopped(1); };
    if (what.startsWith(QLatin1String("commit("))) {
        auto commit = std::make_unique<QInputMethodEvent>();
        commit->setCommitString(inside());
        return commit;
    }
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool repeated = false;
    const QHash<QString, std::pair<int, QString>> named{
        {QStringLiteral("Return"), {Qt::Key_Return, QStringLiteral("\r")}},
        {QStringLiteral("Enter"), {Qt::Key_Enter, QStringLiteral("\r")}},
        {QStringLiteral("Tab"), {Qt::Key_Tab, QStringLiteral("\t")}},
        {QStringLiteral("Backtab"), {Qt::Key_Backtab, QString()}},
        {QStringLiteral("Shift"), {Qt::Key_Shift, QString()}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
        {QStringLiteral("Ctrl+V"), {Qt::Key_V, QStringLiteral("\x16")}},
    };
    if (named.contains(what)) {
        std::tie(key, text) = named.value(what);
        if (what == QLatin1String("Backtab"))
            modifiers = Qt::ShiftModifier;
        if (what == QLatin1String("Ctrl+V"))
            modifiers = Qt::ControlModifier;
    } else if (what.startsWith(QLatin1String("paste("))) {
        text = inside();
    } else {
        repeated = what.startsWith(QLatin1String("repeat("));
        text = repeated ? inside() : what;
        key = text.front().toUpper().unicode();
        // As a keyboard sends them: a capital or a sign of the upper row comes with Shift.
        if (text.front().isUpper() || QStringLiteral("%^?_").contains(text.front()))
            modifiers = Qt::ShiftModifier;
    }
    auto press = std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, text, repeated);
    press->setTimestamp(at);
    if (!sent)
        QSpontaneKeyEvent::setSpontaneous(press.get());
    return press;
}

} // namespace

class TestBadgeBurst : public QObject {
    Q_OBJECT

private slots:
    // Each event's step, as a letter (Other, Starts, Continues, Ends), and the reads that ended.
    void keyTimingsTellAReaderFromAPerson_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("a person's typing, then Return") << 30 << "0:1 160:0 330:0 470:1 700:Return"
                                                        << "SSSSO" << QStringList();
        QTest::newRow("a person's quick pair of keys among slow ones, then Tab")
            << 30 << "0:E 20:- 200:1 215:0 400:Tab"
            << "SCSCO" << QStringList();
        QTest::newRow("a reader's burst ending in Return") << 30 << "0:1 5:0 10:0 15:1 20:Return"
                                                           << "SCCCE" << QStringList{"1001"};
        QTest::newRow("a reader's burst ending in the keypad's Enter")
            << 30 << "0:E 4:- 8:1 12:0 16:2 20:3 24:Enter"
            << "SCCCCCE" << QStringList{"E-1023"};
        QTest::newRow("a reader's burst ending in Tab") << 30 << "0:1 5:0 10:0 15:1 20:Tab"
                                                        << "SCCCE" << QStringList{"1001"};
        QTest::newRow("keys exactly the gap apart") << 30 << "0:1 30:0 60:0 90:Return"
                                                    << "SCCE" << QStringList{"100"};
        QTest::newRow("keys a millisecond past the gap") << 30 << "0:1 31:0 62:0 93:Return"
                                                         << "SSSO" << QStringList();
        QTest::newRow("a reader's shifted characters, each after its Shift press")
            << 30 << "0:Shift 2:% 5:Shift 7:B 10:1 15:0 20:0 25:1 28:Shift 30:^ 35:Return"
            << "OSOCCCCCOCE" << QStringList{"%B1001^"};
        QTest::newRow("a burst cut by a pause: only what follows it counts, and is too short")
            << 30 << "0:1 5:0 300:0 305:1 310:Return"
            << "SCSCO" << QStringList();
        QTest::newRow("a burst cut by a pause, then a whole one")
            << 30 << "0:9 400:1 405:0 410:0 415:1 420:Return"
            << "SSCCCE" << QStringList{"1001"};
        QTest::newRow("Return a pause after a burst") << 30 << "0:1 5:0 10:0 15:1 200:Return"
                                                      << "SCCCO" << QStringList();
        QTest::newRow("too short: two characters") << 30 << "0:4 5:2 10:Return"
                                                   << "SCO" << QStringList();
        QTest::newRow("two reads in a row")
            << 30 << "0:1 5:0 10:0 15:1 20:Return 900:2 905:0 910:0 915:2 920:Tab"
            << "SCCCESCCCE" << QStringList{"1001", "2002"};
        QTest::newRow("a paste: one event carrying several characters") << 30 << "0:paste(1001) 5:Return"
                                                                        << "OO" << QStringList();
        QTest::newRow("a paste by Ctrl+V between quick keys") << 30 << "0:1 5:0 10:Ctrl+V 15:0 20:1 25:Return"
                                                              << "SCOSCO" << QStringList();
        QTest::newRow("an input method's commit between quick keys") << 30 << "0:1 5:0 8:commit(01) 12:Return"
                                                                     << "SCOO" << QStringList();
        QTest::newRow("the on-screen keyboard's input, however fast")
            << 30 << "0:commit(1) 0:commit(0) 0:commit(0) 0:commit(1) 5:Return"
            << "OOOOO" << QStringList();
        QTest::newRow("the on-screen keyboard's own key presses, however fast")
            << 30 << "0:sent(1) 0:sent(0) 0:sent(0) 0:sent(1) 0:sent(Return)"
            << "OOOOO" << QStringList();
        QTest::newRow("a key press sent by a program between a reader's")
            << 30 << "0:1 5:0 10:sent(0) 15:0 20:1 25:Return"
            << "SCOSCO" << QStringList();
        QTest::newRow("a held key repeating")
            << 30 << "0:1 500:repeat(1) 530:repeat(1) 560:repeat(1) 580:Return"
            << "SOOOO" << QStringList();
        QTest::newRow("Shift+Tab ends nothing") << 30 << "0:1 5:0 10:0 15:1 20:Backtab"
                                                << "SCCCO" << QStringList();
        QTest::newRow("Escape breaks a burst off") << 30 << "0:1 5:0 10:Escape 15:0 20:1 25:Return"
                                                   << "SCOSCO" << QStringList();
        QTest::newRow("a clock that went back starts anew") << 30 << "1000:1 1005:0 3:0 8:1 13:Return"
                                                            << "SCSCO" << QStringList();
        QTest::newRow("recognition off: a reader's burst is typing") << 0 << "0:1 5:0 10:0 15:1 20:Return"
                                                                     << "OOOOO" << QStringList();
    }
    void keyTimingsTellAReaderFromAPerson()
    {
        QFETCH(int, gap);
        QFETCH(QString, script);
        QFETCH(QString, steps);
        QFETCH(QStringList, reads);
        BadgeBurst burst{std::chrono::milliseconds(gap)};
        QString taken;
        QStringList ended;

        for (const QString &token : script.split(u' ')) {
            const std::unique_ptr<QEvent> event = eventOf(token);
            switch (burst.take(*event)) {
            case BadgeBurst::Step::Other:
                taken += u'O';
                break;
            case BadgeBurst::Step::Starts:
                taken += u'S';
                break;
            case BadgeBurst::Step::Continues:
                taken += u'C';
                break;
            case BadgeBurst::Step::Ends:
                taken += u'E';
                ended << burst.read();
                break;
            }
        }

        QCOMPARE(taken, steps);
        QCOMPARE(ended, reads);
    }

    // Releases, focus changes and the like neither count nor break a burst.
    void otherEventsChangeNothing()
    {
        BadgeBurst burst{30ms};
        QCOMPARE(burst.take(*eventOf(QStringLiteral("0:1"))), BadgeBurst::Step::Starts);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QSpontaneKeyEvent::setSpontaneous(&release);
        QCOMPARE(burst.take(release), BadgeBurst::Step::Other);
        QCOMPARE(burst.take(QEvent(QEvent::FocusIn)), BadgeBurst::Step::Other);
        QCOMPARE(burst.take(*eventOf(QStringLiteral("5:2"))), BadgeBurst::Step::Continues);
        QCOMPARE(burst.take(*eventOf(QStringLiteral("10:3"))), BadgeBurst::Step::Continues);
        QCOMPARE(burst.take(*eventOf(QStringLiteral("15:Return"))), BadgeBurst::Step::Ends);
        QCOMPARE(burst.read(), QStringLiteral("123"));
    }
};

QTEST_MAIN(TestBadgeBurst)
#include "tst_badge_burst.moc"
