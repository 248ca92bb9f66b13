#include "routes/router.h"

#include "support/stage.h"
#include "support/stage_test.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using test::Stage;

// The message views (success, error, waiting), the error page and the footer.
class TestMessageViews : public test::StageTest {
    Q_OBJECT

private slots:
    void errorScreenSaysTheResourceIsMissing()
    {
        const Stage stage(engine(), "ErrorPage {}");
        QCOMPARE(stage.text("errorMessageText"), QStringLiteral("Resource not found"));
        QVERIFY(stage.find(QStringLiteral("goHomeButton")));
        QVERIFY(!stage.find(QStringLiteral("footerDeviceInfoButton")));
    }

    // The shared views never navigate: each tells what was asked, and its page decides where to go.
    void sharedViewsTellWhatWasAsked_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("asked");

        QTest::newRow("Go Home of an error") << QByteArray("ErrorMessage { text: \"Lost\" }")
                                             << "goHomeButton" << QByteArray(SIGNAL(goHomeAsked()));
        QTest::newRow("Go Home of a success")
            << QByteArray("SuccessMessage { text: \"Attendance marked successfully.\" }") << "goHomeButton"
            << QByteArray(SIGNAL(goHomeAsked()));
        QTest::newRow("Device Info") << QByteArray("Footer { width: 1280 }") << "footerDeviceInfoButton"
                                     << QByteArray(SIGNAL(deviceInfoAsked()));
    }

    void sharedViewsTellWhatWasAsked()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, button);
        QFETCH(QByteArray, asked);

        Router &router = *app().router();
        router.go(Router::Route::Home);
        router.push(Router::Route::DeviceInfo);
        Stage stage(engine(), qml);
        QSignalSpy spy(stage.root(), asked.constData());

        stage.click(stage.find(button));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(router.pages().size(), 2);
    }

    void errorPageGoesHome()
    {
        Router &router = *app().router();
        router.go(Router::Route::Home);
        router.push(Router::Route::DeviceInfo);
        Stage stage(engine(), "ErrorPage {}");

        stage.click(stage.find(QStringLiteral("goHomeButton")));
        QCOMPARE(router.pages().size(), 1);
        QCOMPARE(router.pages().constFirst().route, Router::Route::Home);
    }

    void messageViewsKeepTheirItemsWithAnEmptyText_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("textItem");
        QTest::addColumn<QStringList>("otherItems");

        QTest::newRow("success") << QByteArray("SuccessMessage { text: \"\" }") << "successMessageText"
                                 << QStringList{"successBadge", "goHomeButton"};
        QTest::newRow("error") << QByteArray("ErrorMessage { text: \"\" }") << "errorMessageText"
                               << QStringList{"goHomeButton"};
        QTest::newRow("waiting") << QByteArray("Item { WaitingIndicator { text: \"\" } }")
                                 << "waitingIndicatorText" << QStringList{"waitingIndicatorSpinner"};
    }

    void messageViewsKeepTheirItemsWithAnEmptyText()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, textItem);
        QFETCH(QStringList, otherItems);

        const Stage stage(engine(), qml);
        const QQuickItem *text = stage.find(textItem);
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), QString());
        QVERIFY2(text->height() > 0, "an empty line of text keeps its place");
        for (const QString &name : otherItems) {
            const QQuickItem *item = stage.find(name);
            QVERIFY2(item && item->width() > 0 && item->height() > 0, qPrintable(name));
        }
    }
};

QTEST_MAIN(TestMessageViews)
#include "tst_message_views.moc"
