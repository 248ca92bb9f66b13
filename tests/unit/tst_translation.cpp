#include "app/language.h"
#include "components/calendar_month_model.h"
#include "core/carried_languages.h"
#include "core/failure.h"
#include "core/locale_format.h"
#include "leave/leave_request_model.h"
#include "session/login_form.h"
#include "session/today_attendance.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/failure_kind.h"
#include "support/fake_server.h"
#include "support/log_in.h"
#include "support/temp_store.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTest>

namespace {

// Clicks the login page's choice of the language named `name` in itself.
void choose(test::AppWindow &w, const QString &name)
{
    for (const QQuickItem *choice : w.findAll(QStringLiteral("languageChoice"))) {
        if (choice->property("text").toString() == name) {
            QTest::mouseClick(&w.window(), Qt::LeftButton, Qt::NoModifier,
                              choice->mapToScene({choice->width() / 2, choice->height() / 2}).toPoint());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no choice of ") + name));
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // Without a setting the terminal speaks the system's first language it carries.
    void theSystemsLanguageByDefault_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de";
        QTest::newRow("Austrian German: German") << QLocale(QLocale::German, QLocale::Austria) << "de";
        QTest::newRow("English: the sources' own")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::Canada) << "fr";
        QTest::newRow("Portugal's Portuguese: Brazil's")
            << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pt_BR";
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar";
        QTest::newRow("Japanese: none carried") << QLocale(QLocale::Japanese) << "en";
        QTest::newRow("C") << QLocale::c() << "en";
    }
    void theSystemsLanguageByDefault()
    {
        QFETCH(QLocale, system);
        QFETCH(QString, language);
        QCOMPARE(carriedLanguages::firstCarried(system), language);
    }

    // English keeps the client's own texts and patterns; every other language its locale's
    // conventions: 24-hour clocks, its first day of the week, its plurals and status words.
    void eachLanguageWithItsConventions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("clockDate");
        QTest::addColumn<QString>("clockTime");
        QTest::addColumn<QString>("checkedIn");
        QTest::addColumn<QString>("leaveDate");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("weekdayInitials");
        QTest::addColumn<QString>("firstWeekday");
        QTest::addColumn<QString>("oneDay");
        QTest::addColumn<QString>("threeDays");
        QTest::addColumn<QStringList>("statuses"); ///< approved, Rejected, PENDING, on hold
        QTest::newRow("English") << "en"
                                 << "Tue, 05 Mar, 2024"
                                 << "09:05:07 PM"
                                 << "Checked in yesterday at 08:30 AM · 36 h 35 min"
                                 << "05-03-2024"
                                 << "March 2024" << QStringList{"S", "M", "T", "W", "T", "F", "S"} << "Sunday"
                                 << "No. of Days: 1 Day(s)"
                                 << "No. of Days: 3 Day(s)"
                                 << QStringList{"APPROVED", "REJECTED", "PENDING", "ON HOLD"};
        QTest::newRow("German") << "de"
                                << "Dienstag, 5. März 2024"
                                << "21:05:07"
                                << "Gestern eingestempelt um 08:30 Uhr · 36 h 35 min"
                                << "05.03.24"
                                << "März 2024" << QStringList{"M", "D", "M", "D", "F", "S", "S"} << "Montag"
                                << "Anzahl Tage: 1 Tag"
                                << "Anzahl Tage: 3 Tage"
                                << QStringList{"GENEHMIGT", "ABGELEHNT", "AUSSTEHEND", "on hold"};
        // Right to left, with its own digits; the days of the week from Saturday.
        QTest::newRow("Arabic") << "ar"
                                << "الثلاثاء، ٥ مارس ٢٠٢٤"
                                << "٩:٠٥:٠٧ م"
                                << "تم تسجيل الحضور أمس الساعة ٨:٣٠ ص، منذ ٣٦ س ٣٥ د"
                                << "٥‏/٣‏/٢٠٢٤"
                                << "مارس ٢٠٢٤" << QStringList{"س", "ح", "ن", "ث", "ر", "خ", "ج"} << "السبت"
                                << "عدد الأيام: يوم واحد"
                                << "عدد الأيام: ٣ أيام"
                                << QStringList{"مقبول", "مرفوض", "قيد الانتظار", "on hold"};
    }
    void eachLanguageWithItsConventions()
    {
        QFETCH(QString, language);
        QFETCH(QString, clockDate);
        QFETCH(QString, clockTime);
        QFETCH(QString, checkedIn);
        QFETCH(QString, leaveDate);
        QFETCH(QString, month);
        QFETCH(QStringList, weekdayInitials);
        QFETCH(QString, firstWeekday);
        QFETCH(QString, oneDay);
        QFETCH(QString, threeDays);
        QFETCH(QStringList, statuses);
        const Language shown({language});
        const QDateTime evening(QDate(2024, 3, 5), QTime(21, 5, 7));
        QCOMPARE(localeFormat::clockDate(evening), clockDate);
        QCOMPARE(localeFormat::clockTime(evening), clockTime);
        QCOMPARE(TodayAttendance::describe({Attendance::fromJson({{"check_in_time", "2024-03-04 08:30:00"}})},
                                           evening),
                 checkedIn);
        QCOMPARE(localeFormat::shortDate(evening.date()), leaveDate);
        const CalendarMonthModel calendar;
        QCOMPARE(localeFormat::monthAndYear(evening.date()), month);
        QCOMPARE(calendar.weekdayInitials(), weekdayInitials);
        QCOMPARE(calendar.weekdayNames().constFirst(), firstWeekday);
        QCOMPARE(QCoreApplication::translate("LeaveApplyPage", "No. of Days: %n Day(s)", "", 1), oneDay);
        QCOMPARE(QCoreApplication::translate("LeaveApplyPage", "No. of Days: %n Day(s)", "", 3), threeDays);
        QStringList shownStatuses;
        for (const char *word : {"approved", "Rejected", "PENDING", "on hold"})
            shownStatuses << LeaveRequestModel::shownStatus(QString::fromLatin1(word));
        QCOMPARE(shownStatuses, statuses);
    }

    // The texts made in C++ follow the language too.
    void germanTexts()
    {
        const Language german({QStringLiteral("de")});
        QCOMPARE(LoginForm().problem(), QStringLiteral("Geben Sie die Personalnummer ein."));
        QCOMPARE(failureOf(unregisteredDevice()),
                 (Failure{.kind = Failure::Kind::Unregistered,
                          .message = QStringLiteral("Bitte registrieren Sie dieses Gerät.")}));
    }

    void aGermanPage()
    {
        const test::TempStore store;
        const test::FakeServer server;
        test::AppWindow w(server.baseUrl(), IdleLogout::defaultTimeout, {QStringLiteral("de")});
        QTRY_VERIFY(w.shows(QStringLiteral("loginProceedButton")));
        QCOMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Weiter"));
        QCOMPARE(w.find(QStringLiteral("loginCodeField"))->property("placeholderText"),
                 QStringLiteral("Personalnummer eingeben"));
        // One language: nothing to choose.
        QVERIFY(!w.shows(QStringLiteral("languageChoice")));
    }

    // With several languages the login page offers each, named in itself; a choice holds for the
    // visit: the login page after its session is in the site's default again.
    void aLanguageChosenForOneVisit()
    {
        const test::TempStore store;
        test::await(StorageRepository().setKey(QStringLiteral("device_code"), QStringLiteral("dev-1")));
        test::FakeServer server;
        test::AppWindow w(server.baseUrl(), IdleLogout::defaultTimeout,
                          {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar")});
        QTRY_VERIFY(w.shows(QStringLiteral("loginProceedButton")));
        QStringList names;
        for (const QQuickItem *choice : w.findAll(QStringLiteral("languageChoice"))) {
            names << choice->property("text").toString();
            QVERIFY2(choice->height() >= 48, qPrintable(choice->property("text").toString()));
        }
        QCOMPARE(names, (QStringList{"English", "Deutsch", "العربية"}));
        QCOMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Proceed"));

        choose(w, QStringLiteral("العربية"));
        QTRY_COMPARE(w.app().language()->current(), QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("متابعة"));
        choose(w, QStringLiteral("Deutsch"));
        QTRY_COMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Weiter"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        test::logIn(w, server);
        QCOMPARE(w.app().language()->current(), QStringLiteral("de"));
        server.answer("POST", test::apiPath::logout, {200, "{}"});
        w.router().go(Router::Route::Logout);
        QTRY_COMPARE(w.app().language()->current(), QStringLiteral("en"));
        QTRY_COMPARE(w.text(QStringLiteral("loginProceedButton")), QStringLiteral("Proceed"));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
