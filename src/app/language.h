#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

/// The language the terminal speaks: the site's default (the first of the `languages` setting, or
/// the system's language), or another of the setting's languages that a person chose on the login
/// page for their visit. Showing one installs its texts, sets its locale as QLocale's default (the
/// dates' conventions, see localeFormat) and its writing direction as the application's layout
/// direction. English, the language of the sources, installs no texts.
class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its language")
    /// The codes a person can choose from, in the setting's order; empty when the site speaks one.
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    /// The code of the language shown.
    Q_PROPERTY(QString current READ current NOTIFY changed)
    /// Whether the language shown is written from right to left, which mirrors the pages.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)

public:
    /// Shows the first of `site` (codes the client carries, as the `languages` setting read them),
    /// or the system's language when it names none.
    explicit Language(QStringList site = {});
    ~Language() override;

    [[nodiscard]] QStringList choices() const { return m_site.size() > 1 ? m_site : QStringList(); }
    [[nodiscard]] QString current() const { return m_current; }
    [[nodiscard]] bool rightToLeft() const { return m_rightToLeft; }

    /// The language's name in itself ("Deutsch"), as its choice is labelled.
    Q_INVOKABLE [[nodiscard]] static QString ownName(const QString &code);
    /// Shows the language `code`, one of the choices; any other code changes nothing.
    Q_INVOKABLE void choose(const QString &code);
    /// Shows the site's default again (a visit ended).
    void showSiteDefault();

signals:
    /// Another language shows; its texts are installed and its locale is the default.
    void changed();

private:
    void show(const QString &code);

    QStringList m_site;
    QString m_current;
    QTranslator m_translator;
    bool m_installed = false;
    bool m_rightToLeft = false;
};
