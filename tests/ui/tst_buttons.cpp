#include "support/stage.h"
#include "support/stage_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using test::centreOf;
using test::Stage;

// The shared buttons, drawn on ButtonArea.
class TestButtons : public test::StageTest {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
