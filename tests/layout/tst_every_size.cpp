// Every page of the real application at the screen sizes of the terminals we support, at the scale
// factor and on the renderer of this run (QT_SCALE_FACTOR and QT_QUICK_BACKEND, one ctest entry for
// each pair): each page must show all its texts, fields and buttons inside the window (or inside a
// list or page that scrolls to them), none cut off and none over another. A screenshot of each page
// is kept in the working directory.
#include "components/clock.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const QDate today(2024, 3, 5);

// Long but real texts: the names and titles that stretch a layout first.
const std::string loginAnswer =
    R"({"access_token": "tok-1", "employee": {"name": "Anantharaman Venkatasubramanian", "code": "100234",)"
    R"( "designation": "Senior Human Resources Executive"}, "attendance": [{"date": "2024-03-05",)"
    R"( "check_in_time": "2024-03-05 09:02:11", "check_out_time": null}]})";

const std::string leaveList =
    R"({"leave_requests": {"data": [)"
    R"({"from_date": "2024-03-11", "to_date": "2024-03-15", "remark": "Family wedding in Chennai, travelling)"
    R"( there and back by train with my parents", "status": "pending"},)"
    R"({"from_date": "2024-02-19", "to_date": "2024-02-19", "remark": "Dentist", "status": "approved"},)"
    R"({"from_date": "2024-01-08", "remark": "Fever", "status": "rejected"}]}})";

const std::string announcements =
    R"({"announcements": [)"
    R"({"title": "The office is closed on Friday for the annual maintenance of the power supply",)"
    R"( "description": "Work from home if you can; the canteen stays closed as well.",)"
    R"( "updated_at": "2024-03-05T10:20:30Z"},)"
    R"({"title": "Canteen menu", "description": "Soup of the day: lentil.", "updated_at": "2024-03-04T10:00:00Z"}]})";

// The texts the walk's server and store give, which show as they came in any language; the
// product's name, which no language translates.
const QStringList givenTexts{"Anantharaman Venkatasubramanian",
                             "Senior Human Resources Executive",
                             "100234",
                             "Family wedding in Chennai, travelling there and back by train with my parents",
                             "Dentist",
                             "Fever",
                             "The office is closed on Friday for the annual maintenance of the power supply",
                             "Work from home if you can; the canteen stays closed as well.",
                             "Canteen menu",
                             "Soup of the day: lentil.",
                             "This device is registered as Front desk.",
                             "01hqz8k3m0v6w2x9y4z7a1b5c8",
                             "Pellum",
                             "/no-such-page"};

// Words of the English dates and times, which the pseudo-language (English conventions) shows.
const QRegularExpression dateWords(QStringLiteral(
    "^(Jan(uary)?|Feb(ruary)?|Mar(ch)?|Apr(il)?|May|June?|July?|Aug(ust)?|Sep(tember)?|Oct(ober)?|"
    "Nov(ember)?|Dec(ember)?|Mon(day)?|Tue(sday)?|Wed(nesday)?|Thu(rsday)?|Fri(day)?|Sat(urday)?|"
    "Sun(day)?|AM|PM)$"));

// Whether `text` holds words of the client's own outside the pseudo-language's brackets: a text
// that was never marked for translation.
bool unmarked(QString text)
{
    static const QRegularExpression marked(QStringLiteral(R"(\[[^\]]*\])"));
    text.remove(marked);
    for (const QString &given : givenTexts)
        text.remove(given);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        if (!dateWords.match(match.next().captured()).hasMatch())
            return true;
    }
    return false;
}

// What the person can see and use: texts, text fields and buttons (a button counts as one piece).
bool isPiece(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit") || item->inherits("ButtonArea");
}

bool hasText(const QQuickItem *item)
{
    return !item->inherits("QQuickText") || !item->property("text").toString().isEmpty();
}

// Where the piece draws, in the window: a text only where its lines are, as aligned in its box.
QRectF inkOf(const QQuickItem *item)
{
    QRectF ink(0, 0, item->width(), item->height());
    if (item->inherits("QQuickText")) {
        const qreal width = std::min(item->property("contentWidth").toReal(), item->width());
        const int alignment = item->property("horizontalAlignment").toInt();
        const qreal x = alignment == Qt::AlignHCenter ? (item->width() - width) / 2
                        : alignment == Qt::AlignRight ? item->width() - width
                                                      : 0;
        ink = QRectF(x, 0, width, item->height());
    }
    return item->mapRectToScene(ink);
}

struct Piece {
    const QQuickItem *item;
    QRectF shown; // The part of its ink left visible by the clipping items around it, in the window.
    QRectF reach; // Where scrolling the Flickables around it can bring it into view.
};

QString describe(const QQuickItem *item)
{
    const QString text = item->property("text").toString().left(40);
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                          : item->objectName(),
             text)
        .arg(QStringLiteral("%1,%2 %3x%4")
                 .arg(item->mapToScene({0, 0}).x())
                 .arg(item->mapToScene({0, 0}).y())
                 .arg(item->width())
                 .arg(item->height()));
}

// The visible pieces below `root`, each with the rectangles the clipping items around it leave.
QList<Piece> piecesOf(QQuickItem *root, const QRectF &window)
{
    QList<Piece> pieces;
    std::function<void(QQuickItem *, QRectF, QRectF)> visit = [&](QQuickItem *item, QRectF clip,
                                                                  QRectF reach) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        if (isPiece(item)) {
            if (hasText(item) && item->width() > 0 && item->height() > 0)
                pieces.append({item, inkOf(item).intersected(clip), reach});
            if (item->inherits("ButtonArea"))
                return;
        }
        if (item->clip()) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            clip = clip.intersected(box);
            reach = reach.intersected(box);
        }
        if (item->inherits("QQuickFlickable")) {
            // What lies before and after the view in the content can be scrolled to.
            const qreal x = item->property("contentX").toReal();
            const qreal y = item->property("contentY").toReal();
            const qreal right = item->property("contentWidth").toReal() - item->width() - x;
            const qreal below = item->property("contentHeight").toReal() - item->height() - y;
            reach.adjust(-std::max(x, 0.0), -std::max(y, 0.0), std::max(right, 0.0), std::max(below, 0.0));
        }
        for (QQuickItem *child : item->childItems())
            visit(child, clip, reach);
    };
    visit(root, window, window);
    return pieces;
}

// What is wrong with the page as shown: pieces cut off or outside the window, texts wider than
// their box, pieces over one another; and `expected`, an item of the page, not among those checked.
QStringList faultsOf(QQuickWindow &window, const QQuickItem *expected, bool pseudo)
{
    const QRectF whole(QPointF(0, 0), window.size());
    // An open dialog covers the page, which is then out of reach: only the dialog counts.
    QQuickItem *shown = window.contentItem();
    for (QQuickItem *child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay") && !child->childItems().isEmpty())
            shown = child;
    }
    const QList<Piece> pieces = piecesOf(shown, whole);
    QStringList faults;
    const bool expectedChecked = std::any_of(pieces.cbegin(), pieces.cend(), [&](const Piece &piece) {
        return piece.item == expected || expected->isAncestorOf(piece.item);
    });
    if (!expectedChecked)
        faults << QStringLiteral("not among the pieces checked: ") + describe(expected);
    for (const Piece &piece : pieces) {
        const QRectF ink = inkOf(piece.item);
        // A scrolling page may hide a piece until it is scrolled to; elsewhere all of it must show.
        if (!piece.reach.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
            faults << QStringLiteral("cut off or outside the window: ") + describe(piece.item);
        if (pseudo && unmarked(piece.item->property("text").toString()))
            faults << QStringLiteral("not marked for translation: ") + describe(piece.item);
        if (piece.item->property("truncated").toBool())
            faults << QStringLiteral("text shortened: ") + describe(piece.item);
        const qreal contentWidth = piece.item->property("contentWidth").toReal();
        if (piece.item->inherits("QQuickText") && contentWidth > piece.item->width() + 1)
            faults << QStringLiteral("text wider than its box: ") + describe(piece.item);
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            const QQuickItem *a = pieces[i].item;
            const QQuickItem *b = pieces[j].item;
            // A field's resting label stands inside the field by design.
            const bool fieldLabel = a->objectName() == QLatin1String("fieldLabel") ||
                                    b->objectName() == QLatin1String("fieldLabel");
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || fieldLabel)
                continue;
            const QRectF overlap = pieces[i].shown.intersected(pieces[j].shown);
            if (overlap.width() > 1 && overlap.height() > 1)
                faults << QStringLiteral("over one another: %1 and %2").arg(describe(a), describe(b));
        }
    }
    return faults;
}

} // namespace

class TestEverySize : public QObject {
    Q_OBJECT

    test::TempStore m_store;
    test::FakeServer m_server;
    // The pseudo-language's texts, in a run that names them (PELLUM_PSEUDO_TRANSLATION).
    QTranslator m_pseudo;
    bool m_pseudoShown = false;

    // Waits for the page transition to end and for `shownItem`, then checks and keeps the page.
    void checkPage(test::AppWindow &w, const QString &size, const QString &page, const QString &shownItem)
    {
        QTRY_VERIFY2(w.shows(shownItem), qPrintable(page));
        QTRY_VERIFY(!w.find(QStringLiteral("pageStack"))->property("busy").toBool());
        // Let animations (a toast, an opening dialog) end before the picture.
        QTest::qWait(400);
        const QString file = QStringLiteral("%1-%2.png").arg(size, page);
        QVERIFY(w.window().grabWindow().save(QDir::current().filePath(file)));
        const QStringList faults = faultsOf(w.window(), w.find(shownItem), m_pseudoShown);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(file + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
    }

private slots:
    void initTestCase()
    {
        // The window speaks the environment's language, as the client starts: a run in German
        // checks that the longer texts fit too. The pseudo-language goes over English.
        if (const QString pseudo = qEnvironmentVariable("PELLUM_PSEUDO_TRANSLATION"); !pseudo.isEmpty()) {
            QVERIFY2(m_pseudo.load(pseudo), qPrintable(pseudo));
            QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
            m_pseudoShown = true;
        }
        Clock::setFixedTime(QDateTime(today, QTime(12, 14)));
        test::await(StorageRepository().setKey(QStringLiteral("device_code"),
                                               QStringLiteral("01hqz8k3m0v6w2x9y4z7a1b5c8")));
        m_server.answer("GET", test::apiPath::deviceInfo,
                        {200, R"({"message": "This device is registered as Front desk."})"});
        m_server.answer(
            "GET", test::apiPath::deviceLogo,
            {200, R"({"image_url":")" + m_server.baseUrl().toStdString() + R"(/files/logo.png"})"});
        QFile logo(QStringLiteral(":/assets/images/logo.png"));
        QVERIFY(logo.open(QIODevice::ReadOnly));
        m_server.answer("GET", "/files/logo.png", {200, logo.readAll().toStdString(), "image/png"});
        m_server.answer("POST", test::apiPath::login, {200, loginAnswer});
        m_server.answer("POST", test::apiPath::logout, {200, "{}"});
        m_server.answer("GET", test::apiPath::leaveRequests, {200, leaveList});
        m_server.answer("GET", test::apiPath::announcements, {200, announcements});
    }

    void everyPageFits_data()
    {
        // The screens' sizes in pixels; the window covers the screen at this run's scale factor.
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x600") << QSize(1024, 600);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("800x1280") << QSize(800, 1280);
    }

    void everyPageFits()
    {
        QFETCH(QSize, screen);
        const QString size = QString::fromLatin1(QTest::currentDataTag());
        test::AppWindow w(m_server.baseUrl());
        const qreal scale = w.window().devicePixelRatio();
        w.window().resize(qRound(screen.width() / scale), qRound(screen.height() / scale));
        // Checks the page shown now; the walk ends at the first page that does not fit.
        const auto fits = [&](const char *page, const char *shownItem) {
            checkPage(w, size, QString::fromLatin1(page), QString::fromLatin1(shownItem));
            return !QTest::currentTestFailed();
        };

        if (!fits("login", "loginProceedButton"))
            return;
        w.router().push(Router::Route::DeviceInfo);
        if (!fits("device-info", "registrationMessage"))
            return;
        w.router().pop();

        w.session().login(QStringLiteral("100234"), QStringLiteral("1234"));
        QTRY_VERIFY(w.session().isLoggedIn());
        w.router().go(Router::Route::Dashboard);
        if (!fits("dashboard", "checkOutButton"))
            return;

        w.router().push(Router::Route::LeaveRequests);
        if (!fits("leave-requests", "leaveRequestItem"))
            return;
        w.router().push(Router::Route::ApplyLeave);
        if (!fits("apply-leave", "applyButton"))
            return;
        QVERIFY(w.click(QStringLiteral("leaveStartDateField")));
        if (!fits("date-picker", "datePickerOk"))
            return;
        QTest::keyClick(&w.window(), Qt::Key_Escape);
        QTRY_VERIFY(!w.shows(QStringLiteral("datePickerOk")));

        w.router().go(Router::Route::Announcements);
        if (!fits("announcements", "announcementRow"))
            return;
        // The first title, which every size shows (the later ones may wait below the fold).
        const QQuickItem *firstTitle = w.findAll(QStringLiteral("announcementRow")).constFirst();
        QTest::mouseClick(
            &w.window(), Qt::LeftButton, Qt::NoModifier,
            firstTitle->mapToScene({firstTitle->width() / 2, firstTitle->height() / 2}).toPoint());
        if (!fits("announcement-open", "announcementDescription"))
            return;

        w.router().goToLocation(QStringLiteral("/no-such-page"));
        QVERIFY(fits("error", "goHomeButton"));
    }
};

QTEST_MAIN(TestEverySize)
#include "tst_every_size.moc"
