#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/backend_test.h"
#include "support/fake_server.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace {

// The keys that the on-screen keyboard shows now: Qt Virtual Keyboard's keys have a `key` code and the
// `text` they type.
QList<QQuickItem *> keysOf(QQuickItem *panel)
{
    QList<QQuickItem *> keys;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!test::reallyVisible(item))
            return;
        if (item->property("key").isValid() && item->property("text").isValid())
            keys << item;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(panel);
    return keys;
}

QQuickItem *keyLabelled(const QList<QQuickItem *> &keys, const QString &label)
{
    for (QQuickItem *key : keys) {
        if (key->property("text").toString().compare(label, Qt::CaseInsensitive) == 0)
            return key;
    }
    return nullptr;
}

// The key that sends `code`, such as the one that switches between digits and letters.
QQuickItem *keyWithCode(const QList<QQuickItem *> &keys, Qt::Key code)
{
    for (QQuickItem *key : keys) {
        if (key->property("key").toInt() == code)
            return key;
    }
    return nullptr;
}

} // namespace

class TestVirtualKeyboard : public test::BackendTest {
    Q_OBJECT

private slots:
    void risesUnderTheFieldThatTakesInput_data()
    {
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("digitsFirst");
        QTest::newRow("employee code") << Router::Route::Home << "loginCodeField" << false;
        QTest::newRow("PIN: the digits, and the letters a key away")
            << Router::Route::Home << "loginPinField" << true;
        // The lowest field of the longest page: the page scrolls it into sight.
        QTest::newRow("leave reason") << Router::Route::ApplyLeave << "leaveReasonField" << false;
    }
    void risesUnderTheFieldThatTakesInput()
    {
        QFETCH(Router::Route, route);
        QFETCH(QString, field);
        QFETCH(bool, digitsFirst);
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        test::AppWindow w(m_server->baseUrl());
        w.window().resize(1024, 600);
        if (route != Router::Route::Home) {
            w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
            QTRY_VERIFY(w.session().isLoggedIn());
            w.router().go(route);
        }
        QTRY_VERIFY(w.shows(field));
        QTRY_VERIFY(!w.find(QStringLiteral("pageStack"))->property("busy").toBool());
        QVERIFY(!w.shows(QStringLiteral("keyboardPanel")));

        QVERIFY(w.click(field));

        QTRY_VERIFY(w.shows(QStringLiteral("keyboardPanel")));
        QQuickItem *panel = w.find(QStringLiteral("keyboardPanel"));
        QList<QQuickItem *> keys = keysOf(panel);
        QCOMPARE(keyLabelled(keys, QStringLiteral("5")) != nullptr, digitsFirst);
        QCOMPARE(keyLabelled(keys, QStringLiteral("q")) != nullptr, !digitsFirst);
        // The whole field shows above the keyboard.
        const qreal panelTop = panel->mapToScene(QPointF(0, 0)).y();
        QTRY_VERIFY2(w.find(field)->mapToScene(QPointF(0, w.find(field)->height())).y() <= panelTop,
                     qPrintable(QStringLiteral("the field ends at %1, the keyboard starts at %2")
                                    .arg(w.find(field)->mapToScene(QPointF(0, w.find(field)->height())).y())
                                    .arg(panelTop)));
        QVERIFY(w.find(field)->mapToScene(QPointF(0, 0)).y() >= 0);

        // What is typed on it reaches the field; a PIN's letters are one key away from its digits.
        QString typed;
        if (digitsFirst) {
            press(w, keyLabelled(keys, QStringLiteral("5")));
            typed += QStringLiteral("5");
            press(w, keyWithCode(keys, Qt::Key_Context1));
            QTRY_VERIFY(keyLabelled(keys = keysOf(panel), QStringLiteral("q")) != nullptr);
        }
        press(w, keyLabelled(keys, QStringLiteral("q")));
        typed += QStringLiteral("q");
        // A reason starts with a capital.
        QTRY_COMPARE(w.text(field).toLower(), typed);
    }

    // Keys tapped on it as fast as a badge reader types never make a badge read, though for the PIN
    // field the keyboard sends them to the window as key presses of its own.
    void itsKeysAreNeverABadgeRead()
    {
        storeDeviceCode();
        test::AppWindow w(m_server->baseUrl(), IdleLogout::defaultTimeout, QStringList(),
                          BadgeInput::defaultKeyGap);
        QVERIFY(w.click(QStringLiteral("loginPinField")));
        QTRY_VERIFY(w.shows(QStringLiteral("keyboardPanel")));
        const QList<QQuickItem *> keys = keysOf(w.find(QStringLiteral("keyboardPanel")));

        for (const QString digit :
             {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")})
            press(w, keyLabelled(keys, digit));
        press(w, keyWithCode(keys, Qt::Key_Return));

        QTRY_COMPARE(w.text(QStringLiteral("loginPinField")), QStringLiteral("1001"));
        QCOMPARE(w.text(QStringLiteral("loginCodeField")), QString());
        QVERIFY(w.app().toasts()->titles().isEmpty());
        QCOMPARE(w.session().status(), SessionController::Status::Initial);
    }

private:
    static void press(test::AppWindow &w, QQuickItem *key)
    {
        QVERIFY(key != nullptr);
        QTest::mouseClick(&w.window(), Qt::LeftButton, Qt::NoModifier,
                          key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint());
    }
};

int main(int argc, char *argv[])
{
    // Qt chooses the input method as the application starts, as the client's --virtual-keyboard does.
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    const QGuiApplication application(argc, argv);
    TestVirtualKeyboard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_virtual_keyboard.moc"
