/*
 * Checks how a surface's shadow is reduced to a small image that can be stretched, named and
 * painted. ShadowShape::of() turns elevation, corner radius, size and scale into a shape, or into
 * nothing when there is no shadow to cast. The shape's id() stands for its image, so equal ids
 * mean a shared image, and fromId() must accept such names and no others. The last tests paint the
 * shape and compare alpha values at chosen pixels.
 */
#include "components/shadow_shape.h"

#include <QTest>

#include <optional>

namespace {

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

class TestShadowShape : public QObject {
    Q_OBJECT

private slots:
    // Surfaces of one elevation and radius share an image once their sides pass its full size; a
    // shorter side is kept, since the shadow's edges meet across it.
    void surfacesShareAnImageOnlyWhereTheShadowIsEven_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QSizeF>("first");
        QTest::addColumn<QSizeF>("second");
        QTest::addColumn<bool>("shared");

        // Width and height both differ, but all four sides are longer than the image needs, so
        // both surfaces are reduced to the same shape.
        QTest::newRow("two cards") << 1 << 12.0 << QSizeF(600, 300) << QSizeF(900, 120) << true;
        QTest::newRow("two long pills of one height")
            << 1 << 20.0 << QSizeF(200, 40) << QSizeF(400, 40) << true;
        // Heights of 40 and 44 are too short to be reduced, so each remains part of its id.
        QTest::newRow("pills of two heights") << 1 << 20.0 << QSizeF(200, 40) << QSizeF(200, 44) << false;
        // Both widths round to 40. Cutting off the fraction would give 40 and 39, and so two
        // images for what looks like one size.
        QTest::newRow("a fraction of a pixel apart")
            << 3 << 12.0 << QSizeF(40.2, 64) << QSizeF(39.8, 64) << true;
    }

    void surfacesShareAnImageOnlyWhereTheShadowIsEven()
    {
        QFETCH(int, elevation);
        QFETCH(qreal, radius);
        QFETCH(QSizeF, first);
        QFETCH(QSizeF, second);
        QFETCH(bool, shared);

        const auto a = ShadowShape::of(elevation, radius, first.width(), first.height(), 1);
        const auto b = ShadowShape::of(elevation, radius, second.width(), second.height(), 1);
        QVERIFY(a && b);
        QCOMPARE(a->id() == b->id(), shared);
    }

    void differentElevationsAndRadiiGetTheirOwnImage()
    {
        const auto card = ShadowShape::of(1, 12, 600, 300, 1);
        QVERIFY(card);
        // Each line changes one value of the card: the elevation, the radius and then the scale.
        // Leaving any of them out of the id would show the wrong image.
        QVERIFY(card->id() != ShadowShape::of(6, 12, 600, 300, 1)->id());
        QVERIFY(card->id() != ShadowShape::of(1, 28, 600, 300, 1)->id());
        QVERIFY(card->id() != ShadowShape::of(1, 12, 600, 300, 2)->id());
    }

    void aFlatOrEmptySurfaceCastsNoShadow_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<QSizeF>("size");

        QTest::newRow("elevation 0") << 0 << QSizeF(100, 100);
        QTest::newRow("no width") << 1 << QSizeF(0, 100);
        // A height of 0.3 rounds to 0, so it counts as empty although it is above zero.
        QTest::newRow("no height") << 1 << QSizeF(100, 0.3);
    }

    void aFlatOrEmptySurfaceCastsNoShadow()
    {
        QFETCH(int, elevation);
        QFETCH(QSizeF, size);

        QCOMPARE(ShadowShape::of(elevation, 12, size.width(), size.height(), 1), std::nullopt);
    }

    // The provider takes only the names that surfaces give: anything else could ask for any image.
    void idsNameTheirShapeAndNothingElse_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("known");

        // The accepted names are taken from of() itself, so these rows do not depend on how an id
        // is written.
        QTest::newRow("a card at 1x") << ShadowShape::of(1, 12, 600, 300, 1)->id() << true;
        QTest::newRow("a pill at 1.5x") << ShadowShape::of(3, 20, 300, 40, 1.5)->id() << true;
        QTest::newRow("a dialog at 2x") << ShadowShape::of(6, 28, 360, 580, 2)->id() << true;
        // Well formed, but of() reduces a card of 600 by 300 to a smaller shape. Accepting the
        // full size would allow many names, and many images, for one shadow.
        QTest::newRow("a side longer than the image needs") << QStringLiteral("1/12/600/300/1") << false;
        QTest::newRow("elevation beyond 24") << QStringLiteral("30/12/20/20/1") << false;
        // The largest radius that fits a side of 20 is 10.
        QTest::newRow("a radius beyond half a side") << QStringLiteral("1/30/20/20/1") << false;
        QTest::newRow("no scale") << QStringLiteral("1/12/20/20") << false;
        QTest::newRow("scale 0") << QStringLiteral("1/12/20/20/0") << false;
        QTest::newRow("scale beyond any screen") << QStringLiteral("1/12/20/20/80") << false;
        QTest::newRow("negative") << QStringLiteral("1/-12/20/20/1") << false;
        QTest::newRow("a path") << QStringLiteral("../../etc/passwd") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void idsNameTheirShapeAndNothingElse()
    {
        QFETCH(QString, id);
        QFETCH(bool, known);

        const std::optional<ShadowShape> shape = ShadowShape::fromId(id);
        QCOMPARE(shape.has_value(), known);
        // The text must come back exactly, so that a shape has one spelling and is not painted
        // twice under two names.
        if (known)
            QCOMPARE(shape->id(), id);
    }

    // The image is what a BorderImage stretches: the device pixel ratio's size; even across the
    // stretched middle; clear where the surface covers it; deeper below the surface than above, as
    // light from above casts it; the same on the left and the right.
    void theImageIsANinePatchOfTheShadow_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<int>("radius");
        QTest::addColumn<qreal>("scale");

        // The scale of 1.5 is the awkward one, since lengths in device pixels may then end in a
        // fraction.
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("card" + at) << 1 << 12 << scale;
            QTest::newRow("raised button" + at) << 3 << 20 << scale;
            QTest::newRow("dialog" + at) << 6 << 28 << scale;
            QTest::newRow("floating button" + at) << 8 << 16 << scale;
            QTest::newRow("waiting card" + at) << 20 << 12 << scale;
        }
    }

    void theImageIsANinePatchOfTheShadow()
    {
        QFETCH(int, elevation);
        QFETCH(int, radius);
        QFETCH(qreal, scale);

        // Sides of 2000 are far beyond what any of these shadows needs, so both are reduced.
        const auto shape = ShadowShape::of(elevation, radius, 2000, 2000, scale);
        QVERIFY(shape);
        const QImage image = shape->paint();
        const QSize logical = shape->imageSize();
        QCOMPARE(image.size(), QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
        // The shadow reaches out by the outset on all four sides, hence twice in each direction.
        QCOMPARE(logical, QSize(shape->width + 2 * shape->outset(), shape->height + 2 * shape->outset()));
        // The two borders must leave a middle part, or there would be nothing to stretch.
        QVERIFY(2 * shape->borderX() < logical.width());
        QVERIFY(2 * shape->borderY() < logical.height());

        // The stretched column and row, at their middles, against their neighbours inside the borders.
        const int middleX = image.width() / 2;
        const int middleY = image.height() / 2;
        // At scale 1 the left border covers the pixels 0 to innerX - 1, so innerX is the first
        // pixel of the stretched part, and width - 1 - innerX is its mirror on the right.
        const int innerX = int(shape->borderX() * scale);
        const int innerY = int(shape->borderY() * scale);
        // In each row the alpha must be equal at the middle and at both ends of the stretched
        // part; any difference would show as a streak once the image is widened.
        for (int y = 0; y < image.height(); ++y) {
            QCOMPARE(alphaAt(image, middleX, y), alphaAt(image, innerX, y));
            QCOMPARE(alphaAt(image, middleX, y), alphaAt(image, image.width() - 1 - innerX, y));
        }
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(alphaAt(image, x, middleY), alphaAt(image, x, innerY));

        QCOMPARE(alphaAt(image, middleX, middleY), 0);
        const int outset = int(shape->outset() * scale);
        // The last row above the surface and the first row below it. With an outset of 10 and a
        // height of 100, the surface takes the rows 10 to 89, and these are the rows 9 and 90.
        const int justAbove = alphaAt(image, middleX, outset - 1);
        const int justBelow = alphaAt(image, middleX, image.height() - outset);
        QVERIFY2(justBelow > justAbove,
                 qPrintable(QStringLiteral("%1 below, %2 above").arg(justBelow).arg(justAbove)));
        // Rules out a shadow too faint to see, which could still pass the comparison above.
        QVERIFY(justBelow > 30);
        // The shadow must have faded out at the image's edge, or it would end in a visible line.
        QCOMPARE(alphaAt(image, 0, middleY), 0);
        QCOMPARE(alphaAt(image, middleX, image.height() - 1), 0);
        // One step of alpha is allowed for rounding.
        for (int x = 0; x < image.width() / 2; ++x)
            QVERIFY(qAbs(alphaAt(image, x, middleY) - alphaAt(image, image.width() - 1 - x, middleY)) <= 1);
    }

    // A short side is drawn as it is: a pill's shadow is its own height's.
    void aShortSideIsDrawnWhole()
    {
        const auto pill = ShadowShape::of(1, 20, 300, 40, 1);
        QVERIFY(pill);
        // The height is too short to be reduced and stays 40, while the width of 300 shrinks to
        // what the image needs.
        QCOMPARE(pill->height, 40);
        QVERIFY(pill->width < 300);
        QCOMPARE(pill->paint().height(), 40 + 2 * pill->outset());
        // Even on the side that is drawn whole, the borders must not meet, since the image is
        // still used as a nine-patch.
        QVERIFY(2 * pill->borderY() < pill->imageSize().height());
    }
};

QTEST_GUILESS_MAIN(TestShadowShape)
#include "tst_shadow_shape.moc"
