/*
 * Tests TimelineBuilder, which turns a parsed status into a tile layout, time spans, photo sizing
 * and route strings. A builder is configured through its properties (hideImage, classicMode,
 * photoStyle and others), and parse() turns a list item into text spans. layoutOf() then reads
 * those spans, with a flag for a tile shown inside a repost card. The last test hands the
 * builder's routes to a router built by RouterFixture to see where each tap lands.
 */
#include "screens/timeline/TimelineBuilder.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonObject>
#include <QTest>

using namespace tavlo;

namespace {

// Status JSON with a fixed author, date and source; only the id and text vary.
QJsonObject statusJson(const QString& id, const QString& text)
{
    return {
        {"id", id},
        {"rawid", 1},
        {"text", text},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"source", "web"},
        {"user", QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", "Author"}}},
    };
}

// Takes the object by value and returns the copy with a photo added.
QJsonObject withPhoto(QJsonObject status)
{
    status.insert("photo", QJsonObject {{"largeurl", "https://photo.example/l.jpg"}});
    return status;
}

// A repost of "original" whose text carries the repost inline.
QJsonObject repostJson()
{
    // Both the repost and its embedded original carry photos, so the card case can show that the
    // outer photo stays hidden.
    QJsonObject status = withPhoto(statusJson(
        "s2", "nice 转@<a href=\"https://fanfou.com/friend\" class=\"former\">Friend</a> the original"));
    QJsonObject original = withPhoto(statusJson("s1", "the original"));
    original.insert(
        "user", QJsonObject {{"id", "friend"}, {"unique_id", "~friend"}, {"screen_name", "Friend"}});
    // These fields tie the repost to s1 by friend, and repost_status embeds that original.
    status.insert("repost_status_id", "s1");
    status.insert("repost_user_id", "friend");
    status.insert("repost_screen_name", "Friend");
    status.insert("repost_status", original);
    return status;
}

// A repost written into the text only, with no embedded status.
QJsonObject inlineRepostJson()
{
    // Same text as repostJson but with no repost fields, so only the text marks it as a repost.
    return statusJson(
        "s2", "nice 转@<a href=\"https://fanfou.com/friend\" class=\"former\">Friend</a> the original");
}

// The texts of spans as QML receives them.
QStringList textsOf(const QVariantList& spans)
{
    QStringList texts;
    for (const QVariant& span : spans)
        texts.append(span.value<StatusSpan>().text);
    return texts;
}

// Wraps parsed status JSON in the list item type that the builder and router take.
StatusListItem item(const QJsonObject& json)
{
    return StatusListItem(Status::fromJson(json));
}

} // namespace

class TestStatusTile : public QObject {
    Q_OBJECT
private slots:
    void photoAppearsOnlyWhereItBelongs_data()
    {
        QTest::addColumn<QJsonObject>("status");
        QTest::addColumn<bool>("hideImage");
        QTest::addColumn<bool>("classicMode");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("repostCard");
        QTest::addColumn<bool>("repostLevels");
        QTest::newRow("text only") << statusJson("s1", "hello") << false << false << false << false << false;
        QTest::newRow("with a photo")
            << withPhoto(statusJson("s1", "hello")) << false << false << true << false << false;
        QTest::newRow("photo hidden")
            << withPhoto(statusJson("s1", "hello")) << true << false << false << false << false;
        // Although both statuses have photos, a repost shows the embedded card instead.
        QTest::newRow("repost shows its card, not its photo")
            << repostJson() << false << false << false << true << false;
        // With no embedded status, the repost is shown as levels within the text instead of as a
        // card.
        QTest::newRow("inline repost shows its level")
            << inlineRepostJson() << false << false << false << false << true;
        // Classic mode drops both the card and the levels, and shows the repost's own photo.
        QTest::newRow("classic repost is inline") << repostJson() << false << true << true << false << false;
    }

    void photoAppearsOnlyWhereItBelongs()
    {
        QFETCH(QJsonObject, status);
        QFETCH(bool, hideImage);
        QFETCH(bool, classicMode);
        QFETCH(bool, photo);
        QFETCH(bool, repostCard);
        QFETCH(bool, repostLevels);
        TimelineBuilder builder;
        builder.setProperty("hideImage", hideImage);
        builder.setProperty("classicMode", classicMode);
        // false asks for the layout of a tile in its own row, not one inside a repost card.
        const StatusTileLayout layout = builder.layoutOf(builder.parse(item(status)), false);
        QCOMPARE(layout.showsPhoto, photo);
        QCOMPARE(layout.showsRepostCard, repostCard);
        QCOMPARE(layout.showsRepostLevels, repostLevels);
    }

    void screenStyleOverridesTheSetting()
    {
        TimelineBuilder builder;
        builder.setProperty("photoStyle", QVariant::fromValue(Preferences::PhotoStyle::WideThumbnail));
        const StatusTextSpan text = builder.parse(item(withPhoto(statusJson("s1", "hello"))));
        QCOMPARE(builder.layoutOf(text, false).photoStyle, Preferences::PhotoStyle::WideThumbnail);
        // The override is set as an int and wins over photoStyle once it is set.
        builder.setProperty("photoStyleOverride", int(Preferences::PhotoStyle::SmallThumbnail));
        QCOMPARE(builder.layoutOf(text, false).photoStyle, Preferences::PhotoStyle::SmallThumbnail);
    }

    void repostTileKeepsItsAuthorAndIsTighter()
    {
        TimelineBuilder builder;
        builder.setProperty("leaveOutAvatar", true);
        builder.setProperty("leaveOutAuthorLine", true);
        const StatusTextSpan text = builder.parse(item(statusJson("s1", "hello")));
        const StatusTileLayout own = builder.layoutOf(text, false);
        // The leave-out settings apply to the row's own tile, whose text is selectable and whose
        // horizontal padding is 16.
        QVERIFY(!own.showsAvatar && !own.showsAuthorLine && own.selectableText);
        QCOMPARE(own.horizontalPadding, 16);
        // Inside a repost card the avatar and author line come back despite those settings, the
        // text is not selectable, and the padding shrinks to 10 by 8.
        const StatusTileLayout repost = builder.layoutOf(text, true);
        QVERIFY(repost.showsAvatar && repost.showsAuthorLine && !repost.selectableText);
        QCOMPARE(repost.horizontalPadding, 10);
        QCOMPARE(repost.verticalPadding, 8);
    }

    void timeCyclesThroughItsThreeForms()
    {
        int form = int(TimelineBuilder::TimeForm::Relative);
        QList<int> seen;
        for (int tap = 0; tap < 3; ++tap) {
            form = TimelineBuilder::nextTimeForm(form);
            seen.append(form);
        }
        // Starting at Relative, three taps give 1, 2 and back to 0, so Relative is form 0.
        QCOMPARE(seen, (QList<int> {1, 2, 0}));
        TimelineBuilder builder;
        const StatusTextSpan text = builder.parse(item(statusJson("s1", "hello")));
        // timeSpans picks spans by form: 0 gives relative time, 1 gives date and time, 2 gives the
        // source.
        QCOMPARE(textsOf(TimelineBuilder::timeSpans(text, 0)), textsOf(text.relativeTimeSpansValue()));
        QCOMPARE(textsOf(TimelineBuilder::timeSpans(text, 1)), textsOf(text.dateTimeSpansValue()));
        QCOMPARE(textsOf(TimelineBuilder::timeSpans(text, 2)), textsOf(text.sourceSpansValue()));
        // Guards the mapping above: if the source and date spans were equal, swapping them would
        // go unnoticed.
        QVERIFY(textsOf(text.sourceSpansValue()) != textsOf(text.dateTimeSpansValue()));
    }

    void tallPhotosCollapse_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("share");
        // A 1000x800 window: the limit is width / 1.25 + 10.
        QTest::newRow("wide") << QSizeF(1000, 500) << QSizeF(1000, 800) << 1.0;
        QTest::newRow("exactly at the limit") << QSizeF(1000, 810) << QSizeF(1000, 800) << 1.0;
        // 810 of the image's 811 pixels show, so the share is 810/811.
        QTest::newRow("a pixel over") << QSizeF(1000, 811) << QSizeF(1000, 800) << 810.0 / 811.0;
        // Here the limit follows the 500-wide image: 500 / 1.25 + 10 = 410, and 410 of 820 is 0.5.
        QTest::newRow("twice the limit") << QSizeF(500, 820) << QSizeF(1000, 800) << 0.5;
        // An invalid size collapses nothing.
        QTest::newRow("unknown size") << QSizeF() << QSizeF(1000, 800) << 1.0;
    }

    void tallPhotosCollapse()
    {
        QFETCH(QSizeF, image);
        QFETCH(QSizeF, window);
        QFETCH(double, share);
        QCOMPARE(TimelineBuilder::photoShownShare(image, window), share);
    }

    void tapsOpenTheirPlaces()
    {
        TimelineBuilder builder;
        builder.setProperty("webHost", "fanfou.com");
        QJsonObject reply = statusJson("s3", "hi");
        reply.insert("in_reply_to_status_id", "s1");
        // A reply's status route carries the id it replies to as a query value.
        QCOMPARE(builder.statusRoute(item(reply)), "/fanfou.com/statuses/s3?inReplyToStatusId=s1");
        QCOMPARE(builder.statusRoute(item(statusJson("s4", "hi"))), "/fanfou.com/statuses/s4");
        // The repost route names the repost's own id and its original's id, and asks for the
        // original to be shown.
        QCOMPARE(builder.repostRoute(item(repostJson())),
            "/fanfou.com/statuses/s2?repostStatusId=s1&showOriginal=true");
        QCOMPARE(builder.photoRoute(item(statusJson("s4", "hi"))), "/fanfou.com/photo/s4");
        QCOMPARE(builder.userRoute("friend"), "/fanfou.com/friend");
        // Every segment and value is encoded, so no id reaches another route.
        QCOMPARE(builder.userRoute("a b/c?d"), "/fanfou.com/a%20b%2Fc%3Fd");
        QJsonObject odd = statusJson("s/5", "hi");
        odd.insert("in_reply_to_status_id", "s&1");
        // Both the path segment and the query value are percent-encoded: / becomes %2F and &
        // becomes %26.
        QCOMPARE(builder.statusRoute(item(odd)), "/fanfou.com/statuses/s%2F5?inReplyToStatusId=s%261");
    }

    // With the offline fake's web host, a tile's taps open the status, the
    // photo and the user inside the application.
    void offlineHostTapsOpenInApp()
    {
        RouterFixture fixture;
        fixture.webBase = QUrl("http://127.0.0.1:8765");
        MainRouter& router = fixture.build();
        TimelineBuilder builder;
        // The builder's webHost comes from this very router, so the routes it makes are the ones
        // that router resolves in the checks below.
        builder.setProperty("webHost", router.webHost());
        const StatusListItem tapped = item(withPhoto(statusJson("s4", "hi")));

        // pushPanel gets the tapped item as its argument, and each tap becomes a home-stack
        // location keyed by the status or user id.
        router.pushPanel(builder.statusRoute(tapped), QVariant::fromValue(tapped));
        QCOMPARE(router.location(), "/home/context?targetId=s4");
        router.pushPanel(builder.photoRoute(tapped), QVariant::fromValue(tapped));
        QCOMPARE(router.location(), "/home/gallery?statusId=s4");
        router.pushPanel(builder.userRoute("friend"));
        QCOMPARE(router.location(), "/home/userProfile?userId=friend");
    }
};

QTEST_GUILESS_MAIN(TestStatusTile)
#include "tst_status_tile.moc"
