/*
 * Lists every sample page. Each entry gives a page name, the QML file that draws it, and the
 * fixture file names it takes. The list is a function-local static, built on the first call and
 * returned by reference afterwards. Fixture names ending in ".json" are JSON fixtures. The two
 * ".png" names under "media" are images, which loadFixtures hands over as file URLs keyed
 * "tall_photo" and "broken_photo".
 */
#include "SamplePages.h"

namespace tavlo::samples {

// A new page is its QML file and one line here.
const QList<SamplePage>& samplePages()
{
    // An empty fixture list means the page takes no fixture files. Pages sharing
    // sample_accounts.json or statuses_home_timeline.json each name it again, because every entry
    // lists its own files. Names must stay distinct for a name to pick out one page.
    static const QList<SamplePage> pages {
        {"controls", "ControlsPage.qml", {"statuses_home_timeline.json"}},
        {"shared-ui", "SharedUiPage.qml", {"statuses_home_timeline.json"}},
        {"glass", "GlassPage.qml", {}},
        {"tab-bar", "TabBarPage.qml", {}},
        {"accounts-welcome", "AccountsWelcomePage.qml", {}},
        {"accounts-sign-in", "AccountsSignInPage.qml", {}},
        {"accounts-list", "AccountsListPage.qml", {"sample_accounts.json"}},
        {"accounts-list-failure", "AccountsListFailurePage.qml", {}},
        {"account-menu", "AccountMenuPage.qml", {"sample_accounts.json"}},
        {"timeline", "TimelineSamplePage.qml", {}},
        {"timeline-lower", "TimelineLowerSamplePage.qml", {}},
        {"timeline-photos", "TimelinePhotosSamplePage.qml", {}},
        {"timeline-focus", "TimelineFocusSamplePage.qml", {}},
        {"status-detail", "StatusDetailSamplePage.qml", {}},
        {"status-detail-repost", "StatusDetailRepostSamplePage.qml", {}},
        {"status-detail-original", "StatusDetailOriginalSamplePage.qml", {}},
        {"status-detail-panels", "StatusDetailPanelsSamplePage.qml", {}},
        {"media", "MediaPage.qml", {"tall_photo.png", "broken_photo.png"}},
        {"overlays", "OverlaysPage.qml", {}},
        {"alert", "AlertPage.qml", {}},
        {"panels-one", "PanelsOnePage.qml", {"sample_accounts.json"}},
        {"panels-two", "PanelsTwoPage.qml", {"sample_accounts.json"}},
        {"panels-three", "PanelsThreePage.qml", {"sample_accounts.json"}},
        {"panels-peek", "PanelsPeekPage.qml", {"sample_accounts.json"}},
        {"panels-drag", "PanelsDragPage.qml", {"sample_accounts.json"}},
        {"panels-pull", "PanelsPullPage.qml", {"sample_accounts.json"}},
        {"messages-threads", "MessagesThreadsPage.qml", {}},
        {"messages-conversation", "MessagesConversationPage.qml", {}},
        {"messages-panels", "MessagesPanelsPage.qml", {"sample_accounts.json"}},
        {"profile-stranger", "ProfileStrangerPage.qml", {}},
        {"profile-self", "ProfileSelfPage.qml", {}},
        {"profile-blocked", "ProfileBlockedPage.qml", {}},
        {"profile-protected", "ProfileProtectedPage.qml", {}},
        {"user-list-followers", "UserListFollowersPage.qml", {}},
        {"user-list-requests", "UserListRequestsPage.qml", {}},
        {"panels-profile", "PanelsProfilePage.qml", {"sample_accounts.json"}},
        {"panels-requests", "PanelsRequestsPage.qml", {"sample_accounts.json"}},
        {"panels-account-menu", "PanelsAccountMenuPage.qml", {"sample_accounts.json"}},
        {"drafts", "DraftsPage.qml", {}},
        {"drafts-empty", "DraftsEmptyPage.qml", {}},
        {"drafts-sheet", "DraftsSheetPage.qml", {}},
        {"drafts-panels", "DraftsPanelsPage.qml", {"sample_accounts.json"}},
        {"compose-new", "ComposeNewPage.qml", {}},
        {"compose-reply", "ComposeReplyPage.qml", {}},
        {"compose-repost", "ComposeRepostPage.qml", {}},
        {"compose-draft", "ComposeDraftPage.qml", {}},
        {"compose-photo-menu", "ComposePhotoMenuPage.qml", {}},
        {"compose-mentions", "ComposeMentionsPage.qml", {}},
        {"compose-panels", "ComposePanelsPage.qml", {"sample_accounts.json"}},
        {"browser-secure", "BrowserSecurePage.qml", {}},
        {"browser-plain", "BrowserPlainPage.qml", {}},
        {"browser-confirm", "BrowserConfirmPage.qml", {}},
        {"browser-error", "BrowserErrorPage.qml", {}},
    };
    // The static is initialised once, even when callers race, and lives until the program exits,
    // so the returned reference is always valid.
    return pages;
}

} // namespace tavlo::samples
