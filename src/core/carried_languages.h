#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

/// The languages the client carries texts for, each named by its code in the `languages` setting.
namespace carriedLanguages {

/// One carried language: its code ("pt_BR"), the locale whose conventions it shows, and its name in
/// itself ("Português (Brasil)"), as a choice of it is labelled.
struct Language {
    QString code;
    QLocale locale;
    QString ownName;
};

/// Every carried language, English (the sources' own) first.
[[nodiscard]] const QList<Language> &all();

/// The carried language that `code` names ("de", "pt-BR", "PT_br"), or nothing.
[[nodiscard]] std::optional<Language> find(const QString &code);

/// The codes of every carried language, as a setting's refusal lists them.
[[nodiscard]] QStringList codes();

/// The code of the first of `locale`'s languages that the client carries, English where the list
/// reaches English first or names none it carries. A territory the client has no texts for takes
/// the language's texts ("pt_PT" reads Brazilian Portuguese).
[[nodiscard]] QString firstCarried(const QLocale &locale);

} // namespace carriedLanguages
