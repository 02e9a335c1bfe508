/*
 * Checks the texts the widget views show, without drawing them: the relative age of a status, the
 * header title of a feed and the URL a tap opens. The English translation is installed first, so
 * the expected strings are the English ones. The age tests fix both the status time and the
 * current time, so they never depend on the clock.
 */
#include "RelativeTime.h"
#include "WidgetHeader.h"
#include "WidgetOpenUrl.h"

#include "common/AppLanguage.h"

#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

using namespace tavlo;

class TestWidgetViewTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected texts below are English translations, so this translator must be loaded
        // before any text is built.
        QVERIFY(m_english.load(translationResource(AppLanguage::English)));
        QCoreApplication::installTranslator(&m_english);
    }

    void relativeTime_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QString>("text");
        QTest::newRow("now") << qint64(0) << "Just now";
        QTest::newRow("59 s") << qint64(59) << "Just now";
        // Ages round down to whole units: under 60 seconds reads as now, 3599 seconds is 59
        // minutes, and 7 days 23 hours is still 7 days.
        QTest::newRow("60 s") << qint64(60) << "1 minute ago";
        QTest::newRow("3599 s") << qint64(3599) << "59 minutes ago";
        QTest::newRow("3600 s") << qint64(3600) << "1 hour ago";
        QTest::newRow("86400 s") << qint64(86400) << "1 day ago";
        QTest::newRow("7 d 23 h") << qint64(7 * 86400 + 23 * 3600) << "7 days ago";
        // 2026-12-07 03:00 UTC.
        QTest::newRow("8 d") << qint64(8 * 86400) << "2026/12/07";
        // A status dated after the current time reads as now, not as a negative age.
        QTest::newRow("after the entry") << qint64(-3 * 86400) << "Just now";
    }

    void relativeTime()
    {
        QFETCH(qint64, age);
        QFETCH(QString, text);
        const QDateTime at = QDateTime::fromString(QStringLiteral("2026-12-15T03:00:00Z"), Qt::ISODate);
        // The status time goes in as milliseconds since 1970 held in a double, the unit
        // BrowseStatus.createdAt uses.
        QCOMPARE(relativeTimeText(double(at.addSecs(-age).toMSecsSinceEpoch()), at), text);
    }

    void anUnreadableDateShowsNoTime()
    {
        // A createdAt of 0 is how a status without a readable date is stored. It yields an empty
        // text rather than an age counted from 1970.
        QCOMPARE(relativeTimeText(0, QDateTime::currentDateTimeUtc()), QString());
    }

    void displayTitle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // A non-empty title is shown as is. Without one, a search or user feed falls back to its
        // value.
        QTest::newRow("title wins") << int(WidgetSourceKind::Search) << "Coffee"
                                    << "q"
                                    << "Coffee";
        QTest::newRow("search without title") << int(WidgetSourceKind::Search) << ""
                                              << "咖啡"
                                              << "咖啡";
        QTest::newRow("user without title") << int(WidgetSourceKind::User) << ""
                                            << "u1"
                                            << "u1";
        // A browse feed ignores its value and shows the translated browse text. So does a search
        // with neither title nor value.
        QTest::newRow("browse") << int(WidgetSourceKind::Browse) << ""
                                << "x"
                                << "Browse around";
        QTest::newRow("search without value") << int(WidgetSourceKind::Search) << ""
                                              << ""
                                              << "Browse around";
    }

    void displayTitle()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        BrowseFeed feed;
        feed.kind = WidgetSourceKind(kind);
        feed.title = title;
        feed.value = value;
        QCOMPARE(tavlo::displayTitle(feed), shown);
    }

    void openUrlEncodesEachValueWhole_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        // Each value is percent-encoded whole, including &, =, + and |. A router splitting the
        // query on & and = therefore gets the value back in one piece. CJK text is encoded as its
        // UTF-8 bytes.
        QTest::newRow("ampersand") << "tea & cake"
                                   << "tea%20%26%20cake";
        QTest::newRow("bar") << "a|b"
                             << "a%7Cb";
        QTest::newRow("plus and equals") << "1+1=2"
                                         << "1%2B1%3D2";
        QTest::newRow("CJK") << "咖啡"
                             << "%E5%92%96%E5%95%A1";
        QTest::newRow("empty") << ""
                               << "";
    }

    void openUrlEncodesEachValueWhole()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        BrowseFeed feed;
        feed.accountId = QStringLiteral("~a|1");
        feed.kind = WidgetSourceKind::Search;
        feed.value = value;
        // Extras are appended after value and encoded the same way, so the space in the status id
        // becomes %20. The account id's | is encoded while ~ stays as it is.
        const std::optional<QUrl> url
            = widgetOpenURL(feed, {{QStringLiteral("statusId"), QStringLiteral("s 1")}});
        QVERIFY(url);
        QCOMPARE(url->toEncoded(),
            "fluttertavlo://x-callback-url/widget/open?accountId=~a%7C1&kind=search&value="
                + encoded.toLatin1() + "&statusId=s%201");
        // Read back as a router reads a query, each value whole again.
        const QUrlQuery query(*url);
        // Full decoding must restore both the value and the account id exactly.
        QCOMPARE(query.queryItemValue(QStringLiteral("value"), QUrl::FullyDecoded), value);
        QCOMPARE(
            query.queryItemValue(QStringLiteral("accountId"), QUrl::FullyDecoded), QStringLiteral("~a|1"));
    }

    void theOpenUrlWithoutExtrasHasNoStatus()
    {
        BrowseFeed feed;
        feed.accountId = QStringLiteral("7");
        // Without extras the URL still carries accountId, kind and value, with an empty value and
        // the default browse kind, and it has no statusId.
        QCOMPARE(widgetOpenURL(feed)->toEncoded(),
            QByteArray("fluttertavlo://x-callback-url/widget/open?accountId=7&kind=browse&value="));
    }

private:
    QTranslator m_english;
};

QTEST_GUILESS_MAIN(TestWidgetViewTexts)
#include "tst_widget_view_texts.moc"
