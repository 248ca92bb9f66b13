#include "app.h"
#include "components/asset_image_provider.h"
#include "components/clock.h"
#include "components/icon_image_provider.h"
#include "components/shadow_image_provider.h"
#include "components/shadow_shape.h"
#include "components/toast_model.h"
#include "device/device_request.h"
#include "qml_module.h"
#include "store/storage_repository.h"

#include "support/app_window.h"
#include "support/await_task.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// One QML snippet of the module, filling a window of its own on the application's engine.
class Stage {
public:
    Stage(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties = {})
    {
        m_window.resize(1280, 800);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pellum\n" + qml, QUrl(QStringLiteral("qrc:/stage.qml")));
        if (!component.isReady())
            qFatal("%s", qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!m_root)
            qFatal("%s", qPrintable(component.errorString()));
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the stage was not shown");
    }

    [[nodiscard]] QQuickWindow &window() { return m_window; }
    [[nodiscard]] QQuickItem *root() const { return m_root.get(); }

    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        const auto items = test::visibleItems(m_root.get(), name);
        return items.isEmpty() ? nullptr : items.last();
    }

    [[nodiscard]] QString text(const QString &name) const
    {
        const QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }

    void click(const QQuickItem *item) { QTest::mouseClick(&m_window, Qt::LeftButton, {}, centreOf(item)); }

private:
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// The application's shadow images, each id asked for recorded in order.
class RecordingShadowProvider : public ShadowImageProvider {
public:
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        asked.append(id);
        return ShadowImageProvider::requestImage(id, size, requestedSize);
    }

    QStringList asked;
};

// The toast host over a mouse area that counts the clicks reaching the screen underneath.
const QByteArray toastStage = R"(
Item {
    id: stage
    required property ToastModel toasts
    MouseArea {
        objectName: "underneath"
        property int clicks: 0
        anchors.fill: parent
        onClicked: ++clicks
    }
    ToastHost {
        anchors.fill: parent
        toasts: stage.toasts
    }
}
)";

} // namespace

class TestSharedViews : public QObject {
    Q_OBJECT

private:
    // The store of the whole run; tests that need a particular store make their own over it.
    test::TempStore m_store;
    test::FakeServer m_server;
    std::unique_ptr<App> m_app;

    [[nodiscard]] QQmlEngine &engine() { return m_app->engine(); }

    [[nodiscard]] std::unique_ptr<Stage> toastHost(ToastModel &model)
    {
        return std::make_unique<Stage>(engine(), toastStage,
                                       QVariantMap{{"toasts", QVariant::fromValue(&model)}});
    }

    // The titles of the toasts on screen, top to bottom.
    static QStringList toastTitles(const Stage &stage)
    {
        const auto toasts = test::visibleItems(stage.root(), QStringLiteral("toast"));
        QStringList titles;
        for (const QQuickItem *toast : toasts)
            titles.append(toast->property("title").toString());
        return titles;
    }

    static QQuickItem *toastTitled(const Stage &stage, const QString &title)
    {
        for (QQuickItem *toast : test::visibleItems(stage.root(), QStringLiteral("toast"))) {
            if (toast->property("title").toString() == title)
                return toast;
        }
        return nullptr;
    }

    static QQuickItem *within(QQuickItem *item, const QString &name)
    {
        const auto found = test::visibleItems(item, name);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The toast once it has slid in, so that it stays where the pointer is put; null if it never does.
    static QQuickItem *settledToast(const Stage &stage, const QString &title)
    {
        QQuickItem *toast = nullptr;
        const bool settled = QTest::qWaitFor([&] {
            toast = toastTitled(stage, title);
            return toast && toast->x() == 0 && toast->opacity() == 1;
        });
        return settled ? toast : nullptr;
    }

private slots:
    void initTestCase() { m_app = std::make_unique<App>(m_server.baseUrl()); }

    void clockDrawsAtOnceAndFollowsTheTick_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QString>("firstDate");
        QTest::addColumn<QString>("firstTime");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<QString>("laterDate");
        QTest::addColumn<QString>("laterTime");

        QTest::newRow("just after midnight, then half past noon")
            << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 5)) << "Tue, 05 Mar, 2024"
            << "12:00:05 AM" << QDateTime(QDate(2024, 3, 5), QTime(12, 30, 0)) << "Tue, 05 Mar, 2024"
            << "12:30:00 PM";
        QTest::newRow("evening, then the next day")
            << QDateTime(QDate(2024, 12, 31), QTime(21, 5, 7)) << "Tue, 31 Dec, 2024"
            << "09:05:07 PM" << QDateTime(QDate(2025, 1, 1), QTime(9, 0, 0)) << "Wed, 01 Jan, 2025"
            << "09:00:00 AM";
    }

    void clockDrawsAtOnceAndFollowsTheTick()
    {
        QFETCH(QDateTime, first);
        QFETCH(QString, firstDate);
        QFETCH(QString, firstTime);
        QFETCH(QDateTime, later);
        QFETCH(QString, laterDate);
        QFETCH(QString, laterTime);

        Clock::setFixedTime(first);
        // An engine of its own, so the clock is made now and reads the time set above.
        QQmlEngine clockEngine;
        useQmlModule(clockEngine);
        const Stage stage(clockEngine, "ClockWidget {}");
        // The first drawing already shows the time, before any tick.
        QCOMPARE(stage.text("clockDate"), firstDate);
        QCOMPARE(stage.text("clockTime"), firstTime);

        Clock::setFixedTime(later);
        QTRY_COMPARE(stage.text("clockTime"), laterTime);
        QCOMPARE(stage.text("clockDate"), laterDate);
    }

    void hiddenClockStandsStillAndCatchesUpWhenShown()
    {
        Clock::setFixedTime(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)));
        QQmlEngine clockEngine;
        useQmlModule(clockEngine);
        const Stage stage(clockEngine, "ClockWidget {}");
        stage.root()->setVisible(false);

        // A covered clock must not redraw the window every second.
        Clock::setFixedTime(QDateTime(QDate(2024, 3, 5), QTime(9, 6, 0)));
        QTest::qWait(1500);
        QCOMPARE(stage.root()->findChild<QQuickItem *>(QStringLiteral("clockTime"))->property("text"),
                 QStringLiteral("09:05:07 AM"));

        stage.root()->setVisible(true);
        QCOMPARE(stage.text(QStringLiteral("clockTime")), QStringLiteral("09:06:00 AM"));
    }

    void toastsStackNewestOnTopAndAtMostTen()
    {
        ToastModel model;
        const auto stage = toastHost(model);
        for (int i = 1; i <= 11; ++i)
            model.error(QStringLiteral("Toast %1").arg(i));

        QStringList expected;
        for (int i = 11; i >= 2; --i)
            expected.append(QStringLiteral("Toast %1").arg(i));
        QTRY_COMPARE(toastTitles(*stage), expected);

        // The column hangs from the top-right corner, 12 below the top edge, 400 wide.
        const QQuickItem *top = settledToast(*stage, QStringLiteral("Toast 11"));
        QVERIFY(top);
        const QRectF topRect = top->mapRectToScene(QRectF(0, 0, top->width(), top->height()));
        QCOMPARE(topRect.top(), 12.0);
        QCOMPARE(topRect.width(), 400.0);
        QVERIFY(topRect.right() <= 1280 && topRect.right() >= 1280 - 24);
        QVERIFY(topRect.height() >= 64);
    }

    void toastArrivingDuringAnEntranceLetsBothSettle_data()
    {
        QTest::addColumn<int>("gapMs");

        QTest::newRow("50 ms apart") << 50;
        QTest::newRow("300 ms apart") << 300;
    }

    void toastArrivingDuringAnEntranceLetsBothSettle()
    {
        QFETCH(int, gapMs);

        ToastModel model;
        const auto stage = toastHost(model);
        model.error(QStringLiteral("Older"));
        QTest::qWait(gapMs);
        model.error(QStringLiteral("Newer"));

        // Both end fully opaque and in place, well within their closing time.
        const auto opaqueInPlace = [&](const QString &title) {
            QQuickItem *toast = toastTitled(*stage, title);
            if (!toast)
                return false;
            const QQuickItem *card = within(toast, QStringLiteral("toastCard"));
            const QRectF rect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            return toast->opacity() == 1 && card->opacity() == 1 && rect.right() == 1280 - 12;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            opaqueInPlace(QStringLiteral("Older")) && opaqueInPlace(QStringLiteral("Newer")), 2000);

        // Newest on top, the older one right beneath it: no gap where a toast failed to show.
        const QQuickItem *newer = toastTitled(*stage, QStringLiteral("Newer"));
        const QQuickItem *older = toastTitled(*stage, QStringLiteral("Older"));
        QTRY_COMPARE(newer->mapToScene(QPointF(0, 0)).y(), 12.0);
        QTRY_COMPARE(older->mapToScene(QPointF(0, 0)).y(), 12.0 + newer->height() + 8);
        QCOMPARE(model.titles(), (QStringList{QStringLiteral("Newer"), QStringLiteral("Older")}));
    }

    void toastClosesAfterItsTimeExceptUnderThePointer()
    {
        ToastModel model;
        const auto stage = toastHost(model);
        model.error(QStringLiteral("Left alone"));
        model.success(QStringLiteral("Under the pointer"));
        QQuickItem *hovered = settledToast(*stage, QStringLiteral("Under the pointer"));
        QVERIFY(hovered);

        QTest::mouseMove(&stage->window(), centreOf(within(hovered, QStringLiteral("toastTitle"))));
        QTRY_VERIFY(!hovered->property("counting").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(model.titles() == QStringList{QStringLiteral("Under the pointer")}, 10000);

        QTest::mouseMove(&stage->window(), QPoint(100, 700));
        QTRY_VERIFY_WITH_TIMEOUT(model.titles().isEmpty(), 10000);
    }

    void closeButtonClosesItsOwnToast()
    {
        ToastModel model;
        const auto stage = toastHost(model);
        model.error(QStringLiteral("Stays"));
        model.error(QStringLiteral("Goes"));
        QQuickItem *goes = settledToast(*stage, QStringLiteral("Goes"));
        QVERIFY(goes);

        stage->click(within(goes, QStringLiteral("toastCloseButton")));
        QCOMPARE(model.titles(), QStringList{QStringLiteral("Stays")});
    }

    void draggingSidewaysDismisses_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("dismissed");

        QTest::newRow("far to the right") << 200 << true;
        QTest::newRow("far to the left") << -200 << true;
        QTest::newRow("a little: springs back") << 40 << false;
    }

    void draggingSidewaysDismisses()
    {
        QFETCH(int, distance);
        QFETCH(bool, dismissed);

        ToastModel model;
        const auto stage = toastHost(model);
        model.error(QStringLiteral("Dragged"));
        QQuickItem *toast = settledToast(*stage, QStringLiteral("Dragged"));
        QVERIFY(toast);
        const QQuickItem *card = within(toast, QStringLiteral("toastCard"));

        QPoint at = centreOf(within(toast, QStringLiteral("toastTitle")));
        QTest::mousePress(&stage->window(), Qt::LeftButton, {}, at);
        for (int step = 0; step < 10; ++step) {
            at.rx() += distance / 10;
            QTest::mouseMove(&stage->window(), at);
        }
        QVERIFY(card->x() != 0);
        QVERIFY(card->opacity() < 1);
        QTest::mouseRelease(&stage->window(), Qt::LeftButton, {}, at);

        if (dismissed) {
            QCOMPARE(model.titles(), QStringList());
        } else {
            QTRY_COMPARE(card->x(), 0.0);
            QCOMPARE(model.titles(), QStringList{QStringLiteral("Dragged")});
        }
    }

    void toastsLetThePointerThroughElsewhere()
    {
        ToastModel model;
        const auto stage = toastHost(model);
        model.error(QStringLiteral("In the way"));
        QQuickItem *toast = settledToast(*stage, QStringLiteral("In the way"));
        QVERIFY(toast);
        const QQuickItem *underneath = stage->find(QStringLiteral("underneath"));

        stage->click(within(toast, QStringLiteral("toastTitle")));
        QCOMPARE(underneath->property("clicks").toInt(), 0);

        QTest::mouseClick(&stage->window(), Qt::LeftButton, {}, QPoint(100, 100));
        // Below the toast, inside the toasts' column.
        QTest::mouseClick(&stage->window(), Qt::LeftButton, {}, QPoint(1100, 400));
        QCOMPARE(underneath->property("clicks").toInt(), 2);
        QCOMPARE(model.titles(), QStringList{QStringLiteral("In the way")});
    }

    void logoShowsOnlyAWebImageFromTheServer_data()
    {
        QTest::addColumn<bool>("hasDeviceCode");
        QTest::addColumn<int>("logoStatus");
        QTest::addColumn<QString>("imageUrl"); ///< "{base}" stands for the server's address
        QTest::addColumn<QString>("imageType");
        QTest::addColumn<QSizeF>("size");

        const QString onServer = QStringLiteral("{base}/files/logo.png");
        QTest::newRow("no device code") << false << 200 << onServer << "image/png" << QSizeF(0, 0);
        QTest::newRow("device not registered") << true << 404 << onServer << "image/png" << QSizeF(0, 0);
        QTest::newRow("not a web address")
            << true << 200 << QStringLiteral("file:///etc/hostname") << "image/png" << QSizeF(0, 0);
        QTest::newRow("not an image") << true << 200 << onServer << "text/html" << QSizeF(0, 0);
        QTest::newRow("an image") << true << 200 << onServer << "image/png" << QSizeF(80, 80);
    }

    void logoShowsOnlyAWebImageFromTheServer()
    {
        QFETCH(bool, hasDeviceCode);
        QFETCH(int, logoStatus);
        QFETCH(QString, imageUrl);
        QFETCH(QString, imageType);
        QFETCH(QSizeF, size);

        const test::TempStore store;
        if (hasDeviceCode)
            test::await(StorageRepository().setKey(QStringLiteral("device_code"),
                                                   QStringLiteral("01hqz8k3m0v6w2x9y4z7a1b5c8")));
        const QString url = QString(imageUrl).replace(QStringLiteral("{base}"), m_server.baseUrl());
        m_server.answer("GET", "/api/device-logo",
                        {logoStatus, QStringLiteral(R"({"image_url":"%1"})").arg(url).toStdString()});
        QFile logo(QStringLiteral(":/assets/images/logo.png"));
        QVERIFY(logo.open(QIODevice::ReadOnly));
        const QByteArray body = imageType == QLatin1String("image/png") ? logo.readAll() : "<html></html>";
        m_server.answer("GET", "/files/logo.png", {200, body.toStdString(), imageType.toStdString()});

        const Stage stage(engine(), "Item { LogoImage {} }");
        const QQuickItem *view = stage.find(QStringLiteral("logoImage"));
        QVERIFY(view);
        const auto *request = view->findChild<DeviceRequest *>();
        QVERIFY(request);
        QTRY_VERIFY(request->status() != DeviceRequest::Status::Running);
        QCOMPARE(QSizeF(view->width(), view->height()), size);
    }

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

        Router &router = *m_app->router();
        router.go(Router::Home);
        router.push(Router::DeviceInfo);
        Stage stage(engine(), qml);
        QSignalSpy spy(stage.root(), asked.constData());

        stage.click(stage.find(button));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(router.pages().size(), 2);
    }

    void errorPageGoesHome()
    {
        Router &router = *m_app->router();
        router.go(Router::Home);
        router.push(Router::DeviceInfo);
        Stage stage(engine(), "ErrorPage {}");

        stage.click(stage.find(QStringLiteral("goHomeButton")));
        QCOMPARE(router.pages().size(), 1);
        QCOMPARE(router.pages().constFirst().route, Router::Home);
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

    // The shadow is an image beneath the surface, which the software renderer of these suites draws
    // as well (it draws no effect layer at all); a surface fading out does not show its own shadow
    // through itself, as it did not when surface and shadow were one layer.
    void elevatedSurfacesCastTheirShadowFromAnImage_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<QByteArray>("color");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("shadow");

        QTest::newRow("a card") << 1 << QByteArray("#f4f4e8") << 1.0 << true;
        QTest::newRow("a dialog") << 6 << QByteArray("#e9e9dd") << 1.0 << true;
        QTest::newRow("a card fading out") << 3 << QByteArray("#f4f4e8") << 0.5 << true;
        QTest::newRow("a flat card") << 0 << QByteArray("#f4f4e8") << 1.0 << false;
        QTest::newRow("a raised surface without a fill") << 1 << QByteArray("transparent") << 1.0 << false;
    }

    void elevatedSurfacesCastTheirShadowFromAnImage()
    {
        QFETCH(int, elevation);
        QFETCH(QByteArray, color);
        QFETCH(qreal, opacity);
        QFETCH(bool, shadow);

        Stage stage(engine(), "Rectangle { color: \"white\"; ElevatedSurface { x: 100; y: 100; width: 400; "
                              "height: 120; radius: 12; elevation: " +
                                  QByteArray::number(elevation) + "; color: \"" + color +
                                  "\"; opacity: " + QByteArray::number(opacity) + " } }");
        QTRY_VERIFY(!stage.find(QStringLiteral("elevationShadow")) ||
                    stage.find(QStringLiteral("elevationShadow"))->property("status").toInt() == 1);
        const QImage frame = stage.window().grabWindow();
        const QColor below = frame.pixelColor(300, 222);
        const QColor beside = frame.pixelColor(50, 160);
        QCOMPARE(beside, QColor(Qt::white));
        QCOMPARE(below.lightness() < 250, shadow);

        // The middle of the surface is its own colour over white, whatever the shadow beneath.
        QColor fill(QString::fromLatin1(color));
        const auto over = [&](int channel) {
            return qRound(channel * fill.alphaF() * opacity + 255 * (1 - fill.alphaF() * opacity));
        };
        const QColor middle = frame.pixelColor(300, 160);
        QVERIFY2(qAbs(middle.red() - over(fill.red())) <= 2 && qAbs(middle.blue() - over(fill.blue())) <= 2,
                 qPrintable(middle.name()));
    }

    // Pictures come only from the application's own folder, by a plain name, scaled in proportion to
    // the side asked for.
    void picturesAreNamedOnlyFromTheirFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("given"); // 0×0: no image
        QTest::newRow("by height") << "logo" << QSize(0, 100) << QSize(100, 100);
        QTest::newRow("whole") << "logo" << QSize() << QSize(256, 256);
        QTest::newRow("unknown") << "no_such_picture" << QSize() << QSize(0, 0);
        QTest::newRow("a path") << "../icons/close" << QSize() << QSize(0, 0);
        QTest::newRow("with its suffix") << "logo.png" << QSize() << QSize(0, 0);
    }

    void picturesAreNamedOnlyFromTheirFolder()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, given);

        AssetImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, requested);
        QCOMPARE(image.size(), given);
        if (!image.isNull())
            QCOMPARE(size, given);
    }

    // A picture read ahead serves only the first request of its name, and only at the size it was
    // read for: any other request reads the picture as asked.
    void preparedPicturesServeOnlyTheirOwnRequest_data()
    {
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QSize>("preparedSize");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("given"); // 0×0: no image
        QTest::newRow("the same request")
            << "logo" << QSize(0, 100) << "logo" << QSize(0, 100) << QSize(100, 100);
        QTest::newRow("another size") << "logo" << QSize(0, 100) << "logo" << QSize(0, 40) << QSize(40, 40);
        QTest::newRow("the whole picture") << "logo" << QSize(0, 100) << "logo" << QSize() << QSize(256, 256);
        QTest::newRow("an unknown name")
            << "no_such_picture" << QSize() << "no_such_picture" << QSize() << QSize(0, 0);
    }

    void preparedPicturesServeOnlyTheirOwnRequest()
    {
        QFETCH(QString, prepared);
        QFETCH(QSize, preparedSize);
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, given);

        AssetImageProvider provider;
        provider.prepare(prepared, preparedSize);
        for (int request = 0; request < 2; ++request) {
            QSize size;
            const QImage image = provider.requestImage(id, &size, requested);
            QCOMPARE(image.size(), given);
            QCOMPARE(size, given);
        }
    }

    // A hidden part of a page (the waiting card) paints its shadow only when it first shows, and
    // keeps it when hidden again.
    void hiddenSurfacesPaintTheirShadowWhenFirstShown()
    {
        Stage stage(engine(), R"(Item { Item { visible: false
            ElevatedSurface { width: 200; height: 80; radius: 12; elevation: 20; color: "white" } } })");
        QQuickItem *holder = stage.root()->childItems().value(0);
        QVERIFY(holder);
        const auto shadowSource = [&] {
            const auto shadows = holder->findChildren<QQuickItem *>(QStringLiteral("elevationShadow"));
            return shadows.isEmpty() ? QUrl() : shadows.first()->property("source").toUrl();
        };
        QCOMPARE(shadowSource(), QUrl());
        holder->setVisible(true);
        QTRY_VERIFY(!shadowSource().isEmpty());
        const QUrl shown = shadowSource();
        holder->setVisible(false);
        QCOMPARE(shadowSource(), shown);
    }

    // A surface whose size changes several times between two frames, as bound sizes do while a page
    // is made, paints one shadow image: the one of the size it shows.
    void surfacesPaintOnlyTheShadowTheyShow()
    {
        QQmlEngine shadowEngine;
        useQmlModule(shadowEngine);
        auto *shadows = new RecordingShadowProvider; // the engine owns it
        shadowEngine.removeImageProvider(QLatin1String(ShadowImageProvider::name));
        shadowEngine.addImageProvider(QLatin1String(ShadowImageProvider::name), shadows);
        const Stage stage(shadowEngine, R"(Item { ElevatedSurface {
            objectName: "surface"; width: 200; height: 80; radius: 12; elevation: 2; color: "white" } })");
        auto *surface = stage.root()->findChild<QQuickItem *>(QStringLiteral("surface"));
        QVERIFY(surface);
        QTRY_COMPARE(shadows->asked.size(), 1);

        // Short sides, each a shape of its own: a longer side only stretches the same image.
        const QList<QSizeF> sizes{{200, 8}, {200, 12}, {200, 16}};
        QStringList ids;
        for (const QSizeF size : sizes)
            ids.append(ShadowShape::of(2, 12, size.width(), size.height(), 1).value().id());
        QCOMPARE(ids.removeDuplicates(), 0);

        shadows->asked.clear();
        for (const QSizeF size : sizes)
            surface->setSize(size);
        QTRY_COMPARE(shadows->asked.size(), 1);
        QCOMPARE(shadows->asked.constFirst(), ids.constLast());
        // Nothing more is asked for once the frame is drawn.
        QTest::qWait(100);
        QCOMPARE(shadows->asked.size(), 1);
    }

    void buttonsAnswerTheKeyboard_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");

        for (const char *type : {"PrimaryButton", "OutlinedButtonM3", "AppTextButton"}) {
            const QByteArray button = QByteArray(type) + R"( {
                objectName: "button"; text: "Proceed"; property int clicks: 0; onClicked: ++clicks )";
            QTest::addRow("%s, space", type) << button + "}" << int(Qt::Key_Space) << 1;
            QTest::addRow("%s, return", type) << button + "}" << int(Qt::Key_Return) << 1;
            QTest::addRow("%s, enter", type) << button + "}" << int(Qt::Key_Enter) << 1;
            QTest::addRow("%s, disabled", type) << button + "; enabled: false }" << int(Qt::Key_Return) << 0;
        }
    }

    void buttonsAnswerTheKeyboard()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, key);
        QFETCH(int, clicks);

        Stage stage(engine(), "Item { " + qml + " }");
        QQuickItem *button = stage.find(QStringLiteral("button"));
        QVERIFY(button);
        button->forceActiveFocus();
        QTest::keyClick(&stage.window(), Qt::Key(key));
        QCOMPARE(button->property("clicks").toInt(), clicks);
    }

    // A click is a press and a release over the button; a press dragged off it and let go elsewhere
    // is no click, and the button is no longer down once the pointer left it.
    void buttonsClickOnlyWhenReleasedOverThem_data()
    {
        QTest::addColumn<QPoint>("releasedAt"); // from the button's centre
        QTest::addColumn<int>("clicks");
        QTest::newRow("released over it") << QPoint(10, 5) << 1;
        QTest::newRow("dragged off and released") << QPoint(0, 200) << 0;
    }

    void buttonsClickOnlyWhenReleasedOverThem()
    {
        QFETCH(QPoint, releasedAt);
        QFETCH(int, clicks);

        Stage stage(engine(), R"(Item { PrimaryButton {
            objectName: "button"; anchors.centerIn: parent; text: "Proceed"
            property int clicks: 0; onClicked: ++clicks } })");
        QQuickItem *button = stage.find(QStringLiteral("button"));
        QVERIFY(button);
        const QPoint centre = centreOf(button);
        QTest::mousePress(&stage.window(), Qt::LeftButton, {}, centre);
        QVERIFY(button->property("down").toBool());
        QTest::mouseMove(&stage.window(), centre + releasedAt);
        QCOMPARE(button->property("down").toBool(), clicks == 1);
        QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, centre + releasedAt);
        QCOMPARE(button->property("clicks").toInt(), clicks);
        QVERIFY(!button->property("down").toBool());
        // A click takes the keyboard's focus, without the focus ring that Tab shows.
        QCOMPARE(button->hasActiveFocus(), true);
        QVERIFY(!button->property("visualFocus").toBool());
    }

    // Icons come only from the application's own folder, by a plain name, in the colour asked for.
    void iconsAreTintedAndNamedOnlyFromTheirFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("colour"); // invalid: no image
        QTest::newRow("opaque") << "close/336699" << QColor(0x33, 0x66, 0x99);
        QTest::newRow("translucent") << "close/80336699" << QColor(0x33, 0x66, 0x99, 0x80);
        QTest::newRow("unknown icon") << "no_such_icon/336699" << QColor();
        QTest::newRow("a path") << "../images/logo/336699" << QColor();
        QTest::newRow("no colour") << "close" << QColor();
        QTest::newRow("not a colour") << "close/red" << QColor();
    }

    void iconsAreTintedAndNamedOnlyFromTheirFolder()
    {
        QFETCH(QString, id);
        QFETCH(QColor, colour);

        IconImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, QSize(48, 48));
        QCOMPARE(image.isNull(), !colour.isValid());
        if (image.isNull())
            return;
        QCOMPARE(size, QSize(48, 48));
        // The cross's centre is fully covered: the colour with its alpha kept (within the rounding
        // of premultiplied pixels).
        const QColor centre = image.pixelColor(24, 24);
        QCOMPARE(centre.alpha(), colour.alpha());
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            QVERIFY2(qAbs((centre.*channel)() - (colour.*channel)()) <= 1,
                     qPrintable(centre.name(QColor::HexArgb)));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestSharedViews)
#include "tst_shared_views.moc"
