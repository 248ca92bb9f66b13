#include "theme/application_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QResource>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

struct ShippedFont {
    const char *family;
    int weight;
    const char *style;
    const char *resource;
};

// Only the weights the type scale uses, 400 and 500. ABeeZee exists in 400 alone, so its medium
// titles draw at 400.
constexpr std::array shippedFonts{
    ShippedFont{"Roboto", QFont::Normal, "Regular", ":/fonts/Roboto_400Regular.ttf"},
    ShippedFont{"Roboto", QFont::Medium, "Medium", ":/fonts/Roboto_500Medium.ttf"},
    ShippedFont{"ABeeZee", QFont::Normal, "Regular", ":/fonts/ABeeZee_400Regular.ttf"},
};

// Faces that the font database knows by their legacy family name ("Roboto Medium") rather than
// their typographic one ("Roboto"), as Windows' GDI font database does: asked for as "Roboto" at
// 500, such a face would never be found and text would draw in the regular face.
QHash<QString, QString> &legacyFamilies()
{
    static QHash<QString, QString> families; // "<family>/<weight>" to the family it is known by
    return families;
}

QString faceKey(const QString &family, int weight)
{
    return family + u'/' + QString::number(weight);
}

bool isShippedFamily(const QString &family)
{
    return std::ranges::any_of(shippedFonts,
                               [&](const ShippedFont &font) { return family == QLatin1String(font.family); });
}

// Read in place when the resource is stored uncompressed, as the build stores it.
QByteArray resourceData(const QString &resource)
{
    const QResource file(resource);
    return file.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size()))
               : file.uncompressedData();
}

} // namespace

UnknownFontFamilyError::UnknownFontFamilyError(const QString &family)
    : std::runtime_error(QStringLiteral("Unknown font family \"%1\"").arg(family).toStdString())
    , m_family(family)
{
}

TextTheme withFontFamily(const TextTheme &base, const QString &family)
{
    if (!isShippedFamily(family))
        throw UnknownFontFamilyError(family);
    TextTheme result = base;
    for (const auto style : allTextStyles)
        (result.*style).fontFamily = family;
    return result;
}

QString registeredFamily(const QString &family, int weight)
{
    return legacyFamilies().value(faceKey(family, weight), family);
}

QList<FontLoadFailure> loadApplicationFonts()
{
    QList<FontLoadFailure> failures;
    for (const ShippedFont &font : shippedFonts) {
        const QString resource = QString::fromLatin1(font.resource);
        const QString family = QString::fromLatin1(font.family);
        const QByteArray data = resourceData(resource);
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        if (id < 0) {
            failures.append({resource, QStringLiteral("not a readable font file")});
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.contains(family))
            continue;
        const QString legacyFamily = family + u' ' + QLatin1String(font.style);
        if (families.contains(legacyFamily))
            legacyFamilies().insert(faceKey(family, font.weight), legacyFamily);
        else
            failures.append({resource, QStringLiteral("holds the family \"%1\" instead of \"%2\"")
                                           .arg(families.join(QStringLiteral("\", \"")), family)});
    }
    return failures;
}

QList<FontLoadFailure> loadScriptFont(QLocale::Script script)
{
    static QSet<QLocale::Script> loaded;
    const QString resource =
        script == QLocale::ArabicScript       ? QStringLiteral(":/fonts/NotoSansArabic-Regular.ttf")
        : script == QLocale::DevanagariScript ? QStringLiteral(":/fonts/NotoSansDevanagari-Regular.ttf")
                                              : QString();
    if (resource.isEmpty() || loaded.contains(script))
        return {};
    loaded.insert(script);
    const QByteArray data = resourceData(resource);
    const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return {{resource, QStringLiteral("not a readable font file")}};
    // Where a shipped family lacks a letter, the font database tries its substitutes first.
    for (const ShippedFont &font : shippedFonts)
        QFont::insertSubstitutions(QString::fromLatin1(font.family),
                                   QFontDatabase::applicationFontFamilies(id));
    return {};
}

void makeFontEngines(const QList<QFont> &fonts)
{
    // The font database makes the engine on first use. Shaping a character also loads the face's
    // shaping tables and runs its hinting set-up at this size, which the first text laid out in the
    // font would pay otherwise.
    for (const QFont &font : fonts)
        [[maybe_unused]] const qreal advance = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0"));
}
