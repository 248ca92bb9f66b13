#include "app/translation.h"
#include "components/calendar_month_model.h"
#include "core/failure.h"
#include "core/iso_date.h"
#include "session/login_form.h"
#include "session/today_attendance.h"

#include "support/app_window.h"
#include "support/failure_kind.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QLocale>
#include <QTest>
#include <QTranslator>

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void onlyATranslatedLanguageIsInstalled_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("installed");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("Austrian German: German") << QLocale(QLocale::German, QLocale::Austria) << true;
        QTest::newRow("English: the sources' own")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
        QTest::newRow("French: none shipped") << QLocale(QLocale::French) << false;
        QTest::newRow("C") << QLocale::c() << false;
    }
    void onlyATranslatedLanguageIsInstalled()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, installed);
        QTranslator translator;
        QCOMPARE(installTranslation(translator, locale), installed);
        QCOMPARE(QCoreApplication::translate("LoginPage", "Proceed"),
                 installed ? QStringLiteral("Weiter") : QStringLiteral("Proceed"));
    }

    // The texts made in C++ follow the language too, and dates keep their patterns with the
    // language's names.
    void germanTexts()
    {
        QTranslator translator;
        QVERIFY(installTranslation(translator, QLocale(QLocale::German)));
        const QDateTime thursday(QDate(2026, 12, 17), QTime(9, 5));
        QCOMPARE(iso_date::format(thursday, QStringLiteral("EEE, dd LLL, yyyy")),
                 QStringLiteral("Do, 17 Dez, 2026"));
        QCOMPARE(iso_date::format(thursday, QStringLiteral("EEEE, MMMM d, y")),
                 QStringLiteral("Donnerstag, Dezember 17, 2026"));
        QCOMPARE(iso_date::format(thursday, QStringLiteral("hh:mm a")), QStringLiteral("09:05 AM"));
        QCOMPARE(TodayAttendance::describe({Attendance::fromJson({{"check_in_time", "2026-12-16 08:30:00"}})},
                                           thursday),
                 QStringLiteral("Gestern eingestempelt um 08:30 AM · 24 h 35 min"));
        const CalendarMonthModel calendar;
        QCOMPARE(calendar.weekdayInitials(), (QStringList{"S", "M", "D", "M", "D", "F", "S"}));
        QCOMPARE(calendar.weekdayNames().constFirst(), QStringLiteral("Sonntag"));
        QCOMPARE(LoginForm().problem(), QStringLiteral("Geben Sie die Personalnummer ein."));
        QCOMPARE(failureOf(unregisteredDevice()),
                 (Failure{.kind = Failure::Kind::Unregistered,
                          .message = QStringLiteral("Bitte registrieren Sie dieses Gerät.")}));
    }

    void aGermanPage()
    {
        const test::TempStore store;
        const test::FakeServer server;
        QTranslator translator;
        QVERIFY(installTranslation(translator, QLocale(QLocale::German)));
        test::AppWindow w(server.baseUrl());
        QTRY_VERIFY(w.shows(QStringLiteral("loginProceedButton")));
        QCOMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Weiter"));
        QCOMPARE(w.find(QStringLiteral("loginCodeField"))->property("placeholderText"),
                 QStringLiteral("Personalnummer eingeben"));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
