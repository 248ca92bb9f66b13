#pragma once

#include "theme/text_theme.h"

#include <QFont>
#include <QList>
#include <QLocale>
#include <QString>

#include <stdexcept>

/// Raised when a text theme is asked for in a family that the application does not ship.
class UnknownFontFamilyError : public std::runtime_error {
public:
    explicit UnknownFontFamilyError(const QString &family);

    [[nodiscard]] const QString &family() const { return m_family; }

private:
    QString m_family;
};

/// A shipped font file that did not become available, and why. Text in its family then draws in a
/// fallback font.
struct FontLoadFailure {
    QString resource;
    QString reason;
};

/// The base with every style set in `family`, one of the shipped families ("Roboto", "ABeeZee").
/// Throws UnknownFontFamilyError for any other family. Does not depend on the fonts having loaded.
[[nodiscard]] TextTheme withFontFamily(const TextTheme &base, const QString &family);

/// The family name under which the font database knows the shipped face of `family` at `weight`:
/// `family` itself, or the face's legacy family name ("Roboto Medium") where the database names
/// faces that way. Valid once loadApplicationFonts() has run.
[[nodiscard]] QString registeredFamily(const QString &family, int weight);

/// Adds the shipped font files to the application's font database; needs a QGuiApplication.
/// Call once at start-up, before any QML is loaded. Returns the files that failed; the application
/// may ignore them, as text in a missing family draws in a fallback font.
QList<FontLoadFailure> loadApplicationFonts();

/// Adds the shipped font of `script` (Arabic, Devanagari) once, as the fallback of the shipped
/// families for the letters they lack; nothing for a script the shipped families cover. Called as a
/// language in that script shows, so that a start-up in another language never reads it.
QList<FontLoadFailure> loadScriptFont(QLocale::Script script);

/// Has the font database make the engine of each font now (its face found, its rendering settings
/// and metrics read, its shaping tables loaded), for the first text laid out in it on this thread.
void makeFontEngines(const QList<QFont> &fonts);
