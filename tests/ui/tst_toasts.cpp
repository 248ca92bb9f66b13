#include "components/toast_model.h"

#include "support/app_window.h"
#include "support/stage.h"
#include "support/stage_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using test::centreOf;
using test::Stage;

namespace {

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

class TestToasts : public test::StageTest {
    Q_OBJECT

private:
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
};

QTEST_MAIN(TestToasts)
#include "tst_toasts.moc"
