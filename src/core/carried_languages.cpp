#include "core/carried_languages.h"

#include <algorithm>

namespace carriedLanguages {

const QList<Language> &all()
{
    static const QList<Language> languages{
        {QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("English")},
        {QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QLocale(QLocale::French, QLocale::France), QStringLiteral("Français")},
        {QStringLiteral("es"), QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QLocale(QLocale::Portuguese, QLocale::Brazil),
         QStringLiteral("Português (Brasil)")},
        {QStringLiteral("hi"), QLocale(QLocale::Hindi, QLocale::India), QStringLiteral("हिन्दी")},
        {QStringLiteral("ar"), QLocale(QLocale::Arabic), QStringLiteral("العربية")},
    };
    return languages;
}

std::optional<Language> find(const QString &code)
{
    const auto match = std::find_if(all().cbegin(), all().cend(), [&code](const Language &language) {
        return QString(code).replace(u'-', u'_').compare(language.code, Qt::CaseInsensitive) == 0;
    });
    return match == all().cend() ? std::nullopt : std::optional(*match);
}

QStringList codes()
{
    QStringList codes;
    for (const Language &language : all())
        codes << language.code;
    return codes;
}

QString firstCarried(const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        const QLocale::Language wanted = QLocale(name).language();
        const auto match = std::find_if(all().cbegin(), all().cend(), [wanted](const Language &language) {
            return language.locale.language() == wanted;
        });
        if (match != all().cend())
            return match->code;
    }
    return all().constFirst().code;
}

} // namespace carriedLanguages
