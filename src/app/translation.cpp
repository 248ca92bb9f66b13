#include "app/translation.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool installTranslation(QTranslator &translator, const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        if (translator.load(language, QStringLiteral("pellum"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"))) {
            qCInfo(lcUi).noquote() << "Texts in" << QLocale::languageToString(language.language());
            return QCoreApplication::installTranslator(&translator);
        }
    }
    return false;
}
