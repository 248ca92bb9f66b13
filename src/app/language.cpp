#include "app/language.h"

#include "core/carried_languages.h"
#include "core/logging.h"
#include "theme/application_fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

Language::Language(QStringList site)
    : m_site(site.isEmpty() ? QStringList{carriedLanguages::firstCarried(QLocale::system())}
                            : std::move(site))
{
    show(m_site.constFirst());
}

Language::~Language()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

QString Language::ownName(const QString &code)
{
    const std::optional<carriedLanguages::Language> language = carriedLanguages::find(code);
    return language ? language->ownName : code;
}

void Language::choose(const QString &code)
{
    if (m_site.contains(code))
        show(code);
}

void Language::showSiteDefault()
{
    show(m_site.constFirst());
}

void Language::show(const QString &code)
{
    if (code == m_current)
        return;
    const std::optional<carriedLanguages::Language> language = carriedLanguages::find(code);
    if (!language) {
        qCWarning(lcUi).noquote() << "No texts in" << code;
        return;
    }
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    if (language->locale.language() != QLocale::English) {
        if (m_translator.load(QStringLiteral(":/i18n/pellum_") + language->code))
            m_installed = QCoreApplication::installTranslator(&m_translator);
        else
            qCWarning(lcUi).noquote() << "The texts in" << language->code << "did not load";
    }
    for (const FontLoadFailure &failure : loadScriptFont(language->locale.script()))
        qCWarning(lcUi).noquote() << "Font" << failure.resource << "not loaded:" << failure.reason;
    QLocale::setDefault(language->locale);
    m_rightToLeft = language->locale.textDirection() == Qt::RightToLeft;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(language->locale.textDirection());
    m_current = language->code;
    qCInfo(lcUi).noquote() << "Texts in" << QLocale::languageToString(language->locale.language());
    emit changed();
}
