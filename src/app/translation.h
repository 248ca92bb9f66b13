#pragma once

class QLocale;
class QTranslator;

/// Loads into `translator` the client's texts in the first of `locale`'s languages that has them,
/// and installs it in the application. English, the language of the sources, needs no translation:
/// a language list that reaches English before any translated language installs nothing. Returns
/// whether a translation was installed; `translator` must outlive the application's use of it.
bool installTranslation(QTranslator &translator, const QLocale &locale);
