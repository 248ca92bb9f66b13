#include "app/qml_module.h"
#include "theme/application_fonts.h"
#include "theme/theme.h"
#include "theme/theme_singleton.h"
#include "theme/type_scale.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

constexpr QRgb onSurface = 0xFF1A1C15;

const ThemeTextStyle *styleOf(const ThemeSingleton &theme, const char *name)
{
    return theme.property(name).value<ThemeTextStyle *>();
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStringList failures;
        for (const FontLoadFailure &failure : loadApplicationFonts())
            failures.append(failure.resource + QStringLiteral(": ") + failure.reason);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // Each style names its family, the font database resolves it to a shipped face rather than a
    // fallback, and the theme colours it in on-surface.
    void styleFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        const auto row = [](const char *style, const char *family, const char *face) {
            QTest::newRow(style) << QString::fromLatin1(family) << QString::fromLatin1(face);
        };
        row("displayLarge", "ABeeZee", "Regular");
        row("displaySmall", "ABeeZee", "Regular");
        row("headlineLarge", "ABeeZee", "Regular");
        row("headlineMedium", "ABeeZee", "Regular");
        row("headlineSmall", "ABeeZee", "Regular");
        row("titleLarge", "ABeeZee", "Regular");
        row("titleMedium", "ABeeZee", "Regular"); // ABeeZee ships one face only
        row("titleSmall", "ABeeZee", "Regular");
        row("bodyLarge", "Roboto", "Regular");
        row("bodyMedium", "Roboto", "Regular");
        row("bodySmall", "Roboto", "Regular");
        row("labelLarge", "Roboto", "Medium");
        row("labelSmall", "Roboto", "Medium");
    }

    void styleFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, face);
        const ThemeSingleton theme;
        const ThemeTextStyle *style = styleOf(theme, QTest::currentDataTag());
        QVERIFY(style);

        const QFontInfo resolved(style->font());
        // Windows' font database knows the medium face by its legacy family, "Roboto Medium", whose
        // only face that is.
        const bool legacyName = resolved.family() == family + u' ' + face;
        QVERIFY2(resolved.family() == family || legacyName, qPrintable(resolved.family()));
        if (!legacyName)
            QCOMPARE(resolved.styleName(), face);
        QCOMPARE(style->color().rgba(), onSurface);
    }

    void styleMetrics_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<double>("letterSpacing");
        QTest::newRow("displayLarge") << 57 << 400 << 64 << -0.25;
        QTest::newRow("headlineSmall") << 24 << 400 << 32 << 0.0;
        QTest::newRow("titleMedium") << 16 << 500 << 24 << 0.15;
        QTest::newRow("bodyLarge") << 16 << 400 << 24 << 0.5;
        QTest::newRow("bodySmall") << 12 << 400 << 16 << 0.4;
        QTest::newRow("labelSmall") << 11 << 500 << 16 << 0.5;
    }

    void styleMetrics()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(int, lineHeight);
        QFETCH(double, letterSpacing);
        const ThemeSingleton theme;
        const ThemeTextStyle *style = styleOf(theme, QTest::currentDataTag());
        QVERIFY(style);

        const QFont font = style->font();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.weight(), weight);
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        // QFont keeps spacing in 1/64 px.
        QVERIFY2(qAbs(font.letterSpacing() - letterSpacing) < 1.0 / 64,
                 qPrintable(QString::number(font.letterSpacing())));
        QCOMPARE(style->lineHeight(), lineHeight);
    }

    void colors_data()
    {
        QTest::addColumn<QRgb>("argb");
        QTest::newRow("primary") << QRgb(0xFF516526);
        QTest::newRow("onPrimary") << QRgb(0xFFFFFFFF);
        QTest::newRow("error") << QRgb(0xFFBA1A1A);
        QTest::newRow("onSurface") << onSurface;
        QTest::newRow("inverseOnSurface") << QRgb(0xFFFAFAEE);
        QTest::newRow("background") << QRgb(0xFFFAFAEE);
    }

    // The roles no view uses stay in the scheme, which the Material colour utilities computed.
    void schemeRolesNoViewUses()
    {
        const ColorScheme scheme = MaterialTheme::lightScheme();
        QCOMPARE(scheme.surfaceContainerHighest, QRgb(0xFFE3E3D7));
        QCOMPARE(scheme.onTertiaryFixed, QRgb(0xFF00201D));
        QCOMPARE(scheme.inversePrimary, QRgb(0xFFB8CF84));
        QCOMPARE(scheme.onBackground, onSurface);
    }

    void colors()
    {
        QFETCH(QRgb, argb);
        const ThemeSingleton theme;
        const QVariant color = theme.property(QTest::currentDataTag());
        QVERIFY(color.isValid());
        QCOMPARE(color.value<QColor>().rgba(), argb);
    }

    void controlSizes()
    {
        const ThemeSingleton theme;
        QCOMPARE(theme.elevatedButtonPaddingHorizontal(), 30);
        QCOMPARE(theme.elevatedButtonPaddingVertical(), 20);
        QCOMPARE(theme.textFieldRadius(), 20);
    }

    void unknownFamilyRaisesNamingIt()
    {
        const QString family = QStringLiteral("Comic Sans MS");
        try {
            (void)withFontFamily(materialTypeScale(), family);
            QFAIL("no error raised");
        } catch (const UnknownFontFamilyError &error) {
            QCOMPARE(error.family(), family);
            QVERIFY(QString::fromUtf8(error.what()).contains(family));
        }
    }

    void qmlViewsReadTheSingleton()
    {
        QQmlEngine engine;
        useQmlModule(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Pellum
            Text {
                readonly property string titleFamily: Theme.titleLarge.font.family
                readonly property color primary: Theme.primary
                text: "x"
                font: Theme.bodyLarge.font
                lineHeight: Theme.bodyLarge.lineHeight
                lineHeightMode: Text.FixedHeight
                color: Theme.bodyLarge.color
            }
        )",
                          QUrl());
        const std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));

        QCOMPARE(text->property("font").value<QFont>().family(), QStringLiteral("Roboto"));
        QCOMPARE(text->property("titleFamily").toString(), QStringLiteral("ABeeZee"));
        QCOMPARE(text->property("lineHeight").toReal(), 24.0);
        QCOMPARE(text->property("color").value<QColor>().rgba(), onSurface);
        QCOMPARE(text->property("primary").value<QColor>().rgba(), QRgb(0xFF516526));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
