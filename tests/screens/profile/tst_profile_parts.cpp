/*
 * These tests cover the profile page's pure decisions without any window: the friendship button's
 * label and action, the brightness of a pixel region, the overscroll fade, the photo-strip
 * thumbnail width, the posts header menu and accent colour parsing. Most are data-driven, so a
 * _data slot lists named rows and its matching slot fetches each row and compares. relationship
 * turns string flags into a FriendshipState entry. row builds a one-pixel-high RGBA image whose
 * grey level is chosen per column.
 */
#include "core/l10n/AppTexts.h"
#include "screens/profile/BackgroundLuminance.h"
#include "screens/profile/FriendshipButtonState.h"
#include "screens/profile/PostsHeaderMenu.h"
#include "screens/profile/ProfileOverscroll.h"
#include "screens/profile/ProfilePageController.h"

#include <QTest>

using namespace tavlo;

namespace {

using Entry = PostsHeaderMenu::Entry;

// The flags are strings, and blocking may be absent. loading marks the entry as still being read.
FriendshipState::Entry relationship(const QString& following, const QString& followedBy,
    std::optional<QString> blocking, bool loading = false)
{
    Friendship friendship;
    friendship.relationship.source.following = following;
    friendship.relationship.source.followedBy = followedBy;
    friendship.relationship.source.blocking = blocking;
    return {friendship, loading};
}

// One row of pixels, each the grey level the function gives for its column.
LuminanceParams row(int width, const std::function<int(int)>& grey)
{
    LuminanceParams params {.bytes = {}, .width = width, .height = 1};
    for (int x = 0; x < width; ++x) {
        const char level = char(grey(x));
        // Each pixel is four bytes: three equal colour channels followed by alpha 255. A width of
        // 2 therefore gives 8 bytes.
        params.bytes.append(QByteArray(3, level)).append(char(255));
    }
    return params;
}

} // namespace

// The registration lets Entry serve as a QTest column type.
Q_DECLARE_METATYPE(tavlo::FriendshipState::Entry)

// The small decisions of the profile page, each without a page.
class TestProfileParts : public QObject {
    Q_OBJECT
private slots:
    void friendshipButton_data()
    {
        QTest::addColumn<FriendshipState::Entry>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("action");
        // -1 means "no action". The comparison in friendshipButton maps an empty action to the
        // same value.
        const int none = -1;
        const auto action = [](FriendshipAction a) { return int(a); };
        // A default entry has never been read, so it shows the loading label with no action.
        QTest::newRow("not read yet") << FriendshipState::Entry {} << AppTexts::commonLoading() << none;
        // Loading takes precedence even when the flags would otherwise say mutual.
        QTest::newRow("reading") << relationship("true", "true", "false", true) << AppTexts::commonLoading()
                                 << none;
        QTest::newRow("mutual") << relationship("true", "true", "false") << AppTexts::profileMutual()
                                << action(FriendshipAction::DestroyFriendship);
        QTest::newRow("following") << relationship("true", "false", "false") << AppTexts::commonFollowing()
                                   << action(FriendshipAction::DestroyFriendship);
        // Blocking outranks being followed: the action is DestroyBlock, not follow.
        QTest::newRow("blocking, followed by")
            << relationship("false", "true", "true") << AppTexts::profileBlocked()
            << action(FriendshipAction::DestroyBlock);
        QTest::newRow("followed by") << relationship("false", "true", "false")
                                     << AppTexts::profileFollowsYou()
                                     << action(FriendshipAction::CreateFriendship);
        // A missing blocking flag reads the same as "false".
        QTest::newRow("followed by, blocking absent")
            << relationship("false", "true", std::nullopt) << AppTexts::profileFollowsYou()
            << action(FriendshipAction::CreateFriendship);
        QTest::newRow("strangers") << relationship("false", "false", "false") << AppTexts::profileFollow()
                                   << action(FriendshipAction::CreateFriendship);
        // Only the exact string "true" counts. "TRUE", "1" and "yes" all read as false, which
        // leaves the strangers' label and action.
        QTest::newRow("flags not true") << relationship("TRUE", "1", "yes") << AppTexts::profileFollow()
                                        << action(FriendshipAction::CreateFriendship);
    }

    void friendshipButton()
    {
        QFETCH(FriendshipState::Entry, entry);
        QFETCH(QString, label);
        QFETCH(int, action);
        const FriendshipButtonState state = FriendshipButtonState::of(entry);
        QCOMPARE(state.label, label);
        QCOMPARE(state.action ? int(*state.action) : -1, action);
    }

    void luminance_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("greyEven");
        QTest::addColumn<int>("greyOdd");
        QTest::addColumn<bool>("bright");
        // (255 + 0) / 2 / 255 is exactly 0.5. Brightness needs a value strictly above that.
        QTest::newRow("white and black average exactly one half: dark") << 2 << 255 << 0 << false;
        // (255 + 1) / 2 / 255 ≈ 0.502, which is above one half.
        QTest::newRow("just above one half") << 2 << 255 << 1 << true;
        // Grey 51 (0.2) at even columns, white at odd ones.
        QTest::newRow("19 wide: every column (step 1), 0.58") << 19 << 51 << 255 << true;
        // Sampling every second column from column 0 reads only the even columns, so only grey 0.2
        // is seen.
        QTest::newRow("40 wide: every second column (step 2), 0.2") << 40 << 51 << 255 << false;
        // A zero-width row has no pixels and reads as not bright.
        QTest::newRow("no pixels") << 0 << 255 << 255 << false;
    }

    void luminance()
    {
        QFETCH(int, width);
        QFETCH(int, greyEven);
        QFETCH(int, greyOdd);
        QFETCH(bool, bright);
        const LuminanceParams params = row(width, [&](int x) { return x % 2 == 0 ? greyEven : greyOdd; });
        QCOMPARE(BackgroundLuminance::isBright(params), bright);
    }

    void onlyTheTopQuarterCounts()
    {
        // The row count is a quarter of the height, but never below one: 100 gives 25 and 1 gives
        // 1.
        QCOMPARE(BackgroundLuminance::rowsToAnalyse(1), 1);
        QCOMPARE(BackgroundLuminance::rowsToAnalyse(100), 25);
        QImage image(40, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The top 25 rows are white and the rest black. The result is bright only if the black
        // rows below are left out.
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
        const LuminanceParams top = BackgroundLuminance::topQuarterOf(image);
        QCOMPARE(top.height, 25);
        // Four bytes per pixel over 40 columns and 25 rows.
        QCOMPARE(top.bytes.size(), 40 * 25 * 4);
        QVERIFY(BackgroundLuminance::isBright(top));
        // A null image yields no pixels and counts as not bright.
        QVERIFY(!BackgroundLuminance::isBright(BackgroundLuminance::topQuarterOf(QImage())));
    }

    void overscroll_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("fade");
        QTest::addColumn<bool>("ignoresInput");
        // Offsets of zero or above (scrolled down) never fade.
        QTest::newRow("at rest") << 0.0 << 1.0 << false;
        QTest::newRow("scrolled down") << 300.0 << 1.0 << false;
        // A pull of 60 gives 1 − 60/120 = 0.5 and still accepts input. One pixel more gives about
        // 0.49 and ignores input.
        QTest::newRow("pulled 60") << -60.0 << 0.5 << false;
        QTest::newRow("pulled 61") << -61.0 << 1 - 61.0 / 120 << true;
        // The fade stops at 0 from a pull of 120 onward and is not negative at 200.
        QTest::newRow("pulled 120") << -120.0 << 0.0 << true;
        QTest::newRow("pulled 200") << -200.0 << 0.0 << true;
    }

    void overscroll()
    {
        QFETCH(double, offset);
        QFETCH(double, fade);
        QFETCH(bool, ignoresInput);
        ProfileOverscroll overscroll;
        overscroll.setOffset(offset);
        QCOMPARE(overscroll.fade(), fade);
        QCOMPARE(overscroll.ignoresInput(), ignoresInput);
    }

    void photoStripExtent()
    {
        // (390 − 34) / 3 ≈ 118.67. In the second row the 44 takes the place of one 16: (390 − 62)
        // / 3 ≈ 109.33.
        QCOMPARE(ProfilePageController::thumbnailExtent(390, 0, 0), (390.0 - 16 - 16 - 2) / 3);
        QCOMPARE(ProfilePageController::thumbnailExtent(390, 44, 0), (390.0 - 44 - 16 - 2) / 3);
    }

    void postsMenu_data()
    {
        QTest::addColumn<bool>("isSelf");
        QTest::addColumn<bool>("sortMenu");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<bool>("showsOrder");
        // For another user the sort setting changes nothing.
        QTest::newRow("another user")
            << false << false << QList {Entry::PostsTheyFollow, Entry::Search, Entry::Refresh} << false;
        QTest::newRow("another user, setting on")
            << false << true << QList {Entry::PostsTheyFollow, Entry::Search, Entry::Refresh} << false;
        // Only one's own profile with the setting on gets Newest, Oldest and a divider, and only
        // that row shows the order.
        QTest::newRow("own, setting on") << true << true
                                         << QList {Entry::Newest, Entry::Oldest, Entry::Divider,
                                                Entry::BrowseByPage, Entry::Search, Entry::Refresh}
                                         << true;
        QTest::newRow("own, setting off")
            << true << false << QList {Entry::BrowseByPage, Entry::Search, Entry::Refresh} << false;
    }

    void postsMenu()
    {
        QFETCH(bool, isSelf);
        QFETCH(bool, sortMenu);
        QFETCH(QList<Entry>, entries);
        QFETCH(bool, showsOrder);
        QCOMPARE(PostsHeaderMenu::entries(isSelf, sortMenu), entries);
        QCOMPARE(PostsHeaderMenu::showsOrder(isSelf, sortMenu), showsOrder);
    }

    void accentColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QColor fallback(Qt::blue);
        // Six hex digits parse with or without a leading #.
        QTest::newRow("hex") << "#e2f2da" << QColor(0xe2, 0xf2, 0xda);
        QTest::newRow("without #") << "e2f2da" << QColor(0xe2, 0xf2, 0xda);
        QTest::newRow("empty") << "" << fallback;
        QTest::newRow("not a colour") << "not a colour" << fallback;
        // The three-digit short form falls back like any other text that is not six digits.
        QTest::newRow("short form (transparent)") << "#fff" << fallback;
        QTest::newRow("too long") << "#123456789" << fallback;
    }

    void accentColor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        // The fallback passed in is blue, matching the rows' expected fallback.
        QCOMPARE(ProfilePageController::accentColor(text, Qt::blue), color);
    }
};

QTEST_MAIN(TestProfileParts)
#include "tst_profile_parts.moc"
