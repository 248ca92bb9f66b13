#include "app/startup/login_page_fonts.h"
#include "store/storage_repository.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/received_requests.h"
#include "support/temp_store.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every node of the window's accessibility tree, depth first.
void visitAccessible(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit)
{
    if (!node)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        visitAccessible(node->child(i), visit);
}

} // namespace

class TestLoginScreen : public test::BackendTest {
    Q_OBJECT

    // Types the credentials, keeping the fields to look at after they have been hidden.
    static void fillIn(test::AppWindow &w, const QString &code, const QString &pin)
    {
        if (!code.isEmpty())
            QVERIFY(w.type(QStringLiteral("loginCodeField"), code));
        if (!pin.isEmpty())
            QVERIFY(w.type(QStringLiteral("loginPinField"), pin));
    }

private slots:
    void showsTheEmptyForm()
    {
        test::AppWindow w(m_server->baseUrl());
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QCOMPARE(w.text(QStringLiteral("loginTitle")), QStringLiteral("Pellum"));
        QCOMPARE(w.find(QStringLiteral("loginCodeField"))->property("placeholderText"),
                 QStringLiteral("Enter Employee Code"));
        QCOMPARE(w.find(QStringLiteral("loginPinField"))->property("placeholderText"),
                 QStringLiteral("Enter Your Pin"));
        QCOMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Proceed"));
        QVERIFY(w.shows(QStringLiteral("footerDeviceInfoButton")));
        QVERIFY(!w.shows(QStringLiteral("loginWaiting")));
    }

    // Start-up makes the engines of the login page's fonts ahead (loginPageFonts()): a text of the
    // page in any other font would have its engine made only when the page is.
    void drawsOnlyInTheFontsMadeAhead()
    {
        test::AppWindow w(m_server->baseUrl());
        const auto names = [](const auto &fonts) {
            QSet<QString> set;
            for (const QFont &font : fonts)
                set.insert(QStringLiteral("%1 %2 px, weight %3")
                               .arg(font.family())
                               .arg(font.pixelSize())
                               .arg(font.weight()));
            QStringList sorted = set.values();
            sorted.sort();
            return sorted;
        };
        QQuickItem *page = w.find(QStringLiteral("loginScreen"));
        QVERIFY(page);
        QList<QFont> drawn;
        for (const QQuickItem *item : page->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText") || item->inherits("QQuickTextInput"))
                drawn << item->property("font").value<QFont>();
        }
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(names(drawn), names(loginPageFonts()));
    }

    void proceedRefusesEmptyFields_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("toast");
        QTest::newRow("nothing typed: only the code is asked for") << ""
                                                                   << ""
                                                                   << "Enter employee code.";
        QTest::newRow("no PIN") << "E-1023"
                                << ""
                                << "Enter your pin.";
        QTest::newRow("no code") << ""
                                 << "1234"
                                 << "Enter employee code.";
    }
    void proceedRefusesEmptyFields()
    {
        QFETCH(QString, code);
        QFETCH(QString, pin);
        QFETCH(QString, toast);
        storeDeviceCode();
        test::AppWindow w(m_server->baseUrl());
        fillIn(w, code, pin);

        QVERIFY(w.click(QStringLiteral("loginProceedButton")));

        QCOMPARE(w.app().toasts()->titles(), QStringList{toast});
        QCOMPARE(w.session().status(), SessionController::Status::Initial);
        QVERIFY(!w.shows(QStringLiteral("loginWaiting")));
        // What was typed stays for the person to complete.
        QCOMPARE(w.text(QStringLiteral("loginCodeField")), code);
        QCOMPARE(w.text(QStringLiteral("loginPinField")), pin);
        QVERIFY(loginBodies(*m_server).isEmpty());
    }

    void loginSendsTheTextsAsTypedAndOpensTheDashboard_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pin");
        QTest::newRow("plain") << "E-1023"
                               << "1234";
        QTest::newRow("a code of blanks is sent") << "   "
                                                  << "1234";
        QTest::newRow("blanks around are kept") << " E-1 "
                                                << " 12 ";
    }
    void loginSendsTheTextsAsTypedAndOpensTheDashboard()
    {
        QFETCH(QString, code);
        QFETCH(QString, pin);
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        test::AppWindow w(m_server->baseUrl());
        fillIn(w, code, pin);
        QQuickItem *codeField = w.find(QStringLiteral("loginCodeField"));
        QQuickItem *pinField = w.find(QStringLiteral("loginPinField"));

        QVERIFY(w.click(QStringLiteral("loginProceedButton")));

        // Emptied before any answer has arrived.
        QCOMPARE(codeField->property("text").toString(), QString());
        QCOMPARE(pinField->property("text").toString(), QString());

        QTRY_VERIFY(w.shows(QStringLiteral("dashboardScreen")));
        QCOMPARE(w.router().location(), QStringLiteral("/dashboard"));
        const QList<QJsonObject> bodies = loginBodies(*m_server);
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QStringLiteral("emp_code")).toString(), code);
        QCOMPARE(bodies.first().value(QStringLiteral("pin")).toString(), pin);
        QVERIFY(w.app().toasts()->titles().isEmpty());
    }

    void waitsWhileTheLoginRuns()
    {
        storeDeviceCode();
        // Takes the connections and answers none until told: the login stays under way.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        test::AppWindow w(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        fillIn(w, QStringLiteral("E-1023"), QStringLiteral("1234"));

        QVERIFY(w.click(QStringLiteral("loginProceedButton")));

        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")), QStringLiteral("Please wait..."));
        QVERIFY(w.shows(QStringLiteral("loginWaiting")));
        QVERIFY(!w.shows(QStringLiteral("loginForm")));
        QCOMPARE(w.router().location(), QStringLiteral("/"));

        // A late answer ends the login before the application goes away.
        test::answerHeldRequests(silent);
        QTRY_COMPARE(w.session().status(), SessionController::Status::Error);
        QVERIFY(w.shows(QStringLiteral("loginForm")));
    }

    void failedLoginShowsTheMessageAsAToast_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused: the server's message")
            << true << 401 << QByteArray(R"({"message":"Invalid credentials"})") << "Invalid credentials";
        QTest::newRow("refused without a message: a plain sentence")
            << true << 401 << QByteArray(R"({"error":"denied"})")
            << "The server refused the request without saying why.";
        QTest::newRow("refused with a null message: a sentence naming the status")
            << true << 401 << QByteArray(R"({"message":null})")
            << "The server answered with status 401 and no details.";
        QTest::newRow("null body") << true << 500 << QByteArray("null") << "Login failed! Please try again.";
        QTest::newRow("no device code: nothing sent")
            << false << 200 << QByteArray::fromStdString(test::loginAnswer())
            << "Please register this device.";
    }
    void failedLoginShowsTheMessageAsAToast()
    {
        QFETCH(bool, registered);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        if (registered)
            storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {status, body.toStdString()});
        test::AppWindow w(m_server->baseUrl());
        fillIn(w, QStringLiteral("E-1023"), QStringLiteral("1234"));

        QVERIFY(w.click(QStringLiteral("loginProceedButton")));

        QTRY_COMPARE(w.app().toasts()->titles(), QStringList{toast});
        QCOMPARE(w.app().toasts()->data(w.app().toasts()->index(0), ToastModel::KindRole),
                 QVariant::fromValue(ToastModel::Kind::Error));
        // The empty form again, ready for another try.
        QVERIFY(w.shows(QStringLiteral("loginForm")));
        QVERIFY(!w.shows(QStringLiteral("loginWaiting")));
        QCOMPARE(w.text(QStringLiteral("loginCodeField")), QString());
        QCOMPARE(w.text(QStringLiteral("loginPinField")), QString());
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QCOMPARE(loginBodies(*m_server).size(), registered ? 1 : 0);
    }

    void enterInAFieldDoesNotSubmit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the code field") << "loginCodeField" << int(Qt::Key_Return);
        QTest::newRow("Enter in the code field") << "loginCodeField" << int(Qt::Key_Enter);
        QTest::newRow("Return in the PIN field") << "loginPinField" << int(Qt::Key_Return);
        QTest::newRow("Enter in the PIN field") << "loginPinField" << int(Qt::Key_Enter);
    }
    void enterInAFieldDoesNotSubmit()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        test::AppWindow w(m_server->baseUrl());
        fillIn(w, QStringLiteral("E-1023"), QStringLiteral("1234"));
        w.find(field)->forceActiveFocus();

        QTest::keyClick(&w.window(), Qt::Key(key));

        QCOMPARE(w.session().status(), SessionController::Status::Initial);
        QVERIFY(w.app().toasts()->titles().isEmpty());
        QCOMPARE(w.text(QStringLiteral("loginPinField")), QStringLiteral("1234"));
        // From the code it goes on to the PIN, which the on-screen keyboard may hide.
        QVERIFY(w.find(QStringLiteral("loginPinField"))->hasActiveFocus());
    }

    void keyboardAloneLogsIn()
    {
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        test::AppWindow w(m_server->baseUrl());
        QQuickItem *pinField = w.find(QStringLiteral("loginPinField"));
        QQuickItem *proceed = w.find(QStringLiteral("loginProceedButton"));
        QVERIFY(w.type(QStringLiteral("loginCodeField"), QStringLiteral("E-1023")));

        QTest::keyClick(&w.window(), Qt::Key_Tab);
        QVERIFY(pinField->hasActiveFocus());
        QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
        QTest::keyClick(&w.window(), Qt::Key_Tab);
        QVERIFY(proceed->hasActiveFocus());
        QTest::keyClick(&w.window(), Qt::Key_Space);

        QTRY_VERIFY(w.shows(QStringLiteral("dashboardScreen")));
        const QList<QJsonObject> bodies = loginBodies(*m_server);
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QStringLiteral("pin")).toString(), QStringLiteral("1234"));
    }

    void thePinIsNeverReadableByAssistiveTechnology()
    {
        QAccessible::setActive(true);
        test::AppWindow w(m_server->baseUrl());
        QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("2468")));

        QAccessibleInterface *pinNode = nullptr;
        visitAccessible(QAccessible::queryAccessibleInterface(&w.window()), [&](QAccessibleInterface *node) {
            QStringList readable{node->text(QAccessible::Name), node->text(QAccessible::Value),
                                 node->text(QAccessible::Description)};
            if (QAccessibleTextInterface *text = node->textInterface())
                readable << text->text(0, text->characterCount());
            for (const QString &shown : readable)
                QVERIFY2(!shown.contains(QStringLiteral("2468")), qPrintable(shown));
            if (node->text(QAccessible::Name) == QStringLiteral("Enter Your Pin"))
                pinNode = node;
        });

        QVERIFY(pinNode);
        QCOMPARE(pinNode->role(), QAccessible::EditableText);
        QVERIFY(pinNode->state().focused);
        // Only the length shows, as bullets.
        QCOMPARE(pinNode->text(QAccessible::Value), QString(4, QChar(0x2022)));
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(TestLoginScreen)
#include "tst_login_screen.moc"
