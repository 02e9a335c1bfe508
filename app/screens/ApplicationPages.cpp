/*
 * Registers each page request type with the catalog, pairing it with the QML screen that shows it
 * and a factory that builds the screen's C++ page object. The catalog is handed in filled or
 * empty, and this function only adds to it. When a request arrives, its type picks both the QML
 * address made by screen() and the lambda that turns the request and the shared PageContext into a
 * new object owned by a unique_ptr. Some factories ignore the request and use only the context.
 * The browser page also receives the system's external apps.
 */
#include "shell/router/ApplicationPages.h"

#include "screens/accounts/AccountPageObject.h"
#include "screens/browser/BrowserPageObject.h"
#include "screens/browser/ExternalApps.h"
#include "screens/compose/ComposePageObject.h"
#include "screens/console/LogConsolePageObject.h"
#include "screens/drafts/DraftPageObject.h"
#include "screens/filter/FilterPageObject.h"
#include "screens/filter/FilterSheetObject.h"
#include "screens/gallery/AlbumPageObject.h"
#include "screens/gallery/GalleryPageObject.h"
#include "screens/messages/ConversationPageObject.h"
#include "screens/messages/PrivateMsgPageObject.h"
#include "screens/paged/PagedUserTimelinePageObject.h"
#include "screens/profile/ProfilePageObject.h"
#include "screens/search/SearchPageObject.h"
#include "screens/search/SearchResultPageObject.h"
#include "screens/search/SearchUserTimelinePageObject.h"
#include "screens/settings/SettingsPageObject.h"
#include "screens/status/StatusDetailPageObject.h"
#include "screens/timeline/TimelinePageObject.h"
#include "screens/trimmer/TrimmerPageObject.h"
#include "screens/userlist/UserListPageObject.h"
#include "shell/router/PageCatalog.h"

namespace tavlo {
namespace {

// Builds the address of a QML screen compiled into the Tavlo resource module. The path is relative
// to its screens folder.
QUrl screen(const char* path)
{
    // For example, "accounts/AccountPage.qml" becomes
    // qrc:/qt/qml/Tavlo/screens/accounts/AccountPage.qml. A misspelled path still yields a URL, so
    // the error shows only when the screen is loaded.
    return QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/") + QLatin1String(path));
}

} // namespace

// Each registration below keys on the request's C++ type. Adding a page needs a request type, a
// QML file under the screens folder and a page object constructible from the arguments its lambda
// passes.
void registerApplicationPages(PageCatalog& catalog)
{
    // The account page carries no parameters, so the request is unnamed and only the context is
    // passed on.
    catalog.registerPage<AccountPageRequest>(
        screen("accounts/AccountPage.qml"), [](const AccountPageRequest&, const PageContext& context) {
            return std::make_unique<AccountPageObject>(context);
        });
    catalog.registerPage<DraftsPageRequest>(
        screen("drafts/DraftPage.qml"), [](const DraftsPageRequest&, const PageContext& context) {
            return std::make_unique<DraftPageObject>(context);
        });
    // The compose page object receives the whole request, so what it shows depends on the
    // request's fields as well as the context.
    catalog.registerPage<ComposePageRequest>(
        screen("compose/ComposePage.qml"), [](const ComposePageRequest& request, const PageContext& context) {
            return std::make_unique<ComposePageObject>(request, context);
        });
    catalog.registerPage<TimelinePageRequest>(screen("timeline/TimelinePage.qml"),
        [](const TimelinePageRequest& request, const PageContext& context) {
            return std::make_unique<TimelinePageObject>(request, context);
        });
    catalog.registerPage<StatusDetailPageRequest>(screen("status/StatusDetailPage.qml"),
        [](const StatusDetailPageRequest& request, const PageContext& context) {
            return std::make_unique<StatusDetailPageObject>(request, context);
        });
    // A messages request opens PrivateMsgPage.qml with a PrivateMsgPageObject; the request type
    // and the screen have different names.
    catalog.registerPage<MessagesPageRequest>(screen("messages/PrivateMsgPage.qml"),
        [](const MessagesPageRequest& request, const PageContext& context) {
            return std::make_unique<PrivateMsgPageObject>(request, context);
        });
    catalog.registerPage<ConversationPageRequest>(screen("messages/ConversationPage.qml"),
        [](const ConversationPageRequest& request, const PageContext& context) {
            return std::make_unique<ConversationPageObject>(request, context);
        });
    catalog.registerPage<ProfilePageRequest>(
        screen("profile/ProfilePage.qml"), [](const ProfilePageRequest& request, const PageContext& context) {
            return std::make_unique<ProfilePageObject>(request, context);
        });
    catalog.registerPage<GalleryPageRequest>(
        screen("gallery/GalleryPage.qml"), [](const GalleryPageRequest& request, const PageContext& context) {
            return std::make_unique<GalleryPageObject>(request, context);
        });
    catalog.registerPage<AlbumPageRequest>(
        screen("gallery/AlbumPage.qml"), [](const AlbumPageRequest& request, const PageContext& context) {
            return std::make_unique<AlbumPageObject>(request, context);
        });
    // The log console, filter list and settings pages are also built from the context alone.
    catalog.registerPage<LogConsoleRequest>(
        screen("console/LogConsolePage.qml"), [](const LogConsoleRequest&, const PageContext& context) {
            return std::make_unique<LogConsolePageObject>(context);
        });
    catalog.registerPage<FilterPageRequest>(
        screen("filter/FilterPage.qml"), [](const FilterPageRequest&, const PageContext& context) {
            return std::make_unique<FilterPageObject>(context);
        });
    // The filter sheet is registered exactly like a full page, with its own request type and QML
    // file.
    catalog.registerPage<FilterSheetRequest>(
        screen("filter/FilterSheet.qml"), [](const FilterSheetRequest& request, const PageContext& context) {
            return std::make_unique<FilterSheetObject>(request, context);
        });
    catalog.registerPage<TrimmerPageRequest>(
        screen("trimmer/TrimmerPage.qml"), [](const TrimmerPageRequest& request, const PageContext& context) {
            return std::make_unique<TrimmerPageObject>(request, context);
        });
    // Unlike the other factories, this one injects a third dependency, ExternalApps::system(), so
    // the page object is given the system's external apps.
    catalog.registerPage<BrowserPageRequest>(screen("browser/CustomInAppBrowser.qml"),
        [](const BrowserPageRequest& request, const PageContext& context) {
            return std::make_unique<BrowserPageObject>(request, context, ExternalApps::system());
        });
    catalog.registerPage<UserListPageRequest>(screen("userlist/UserListPage.qml"),
        [](const UserListPageRequest& request, const PageContext& context) {
            return std::make_unique<UserListPageObject>(request, context);
        });
    catalog.registerPage<SearchPageRequest>(
        screen("search/SearchPage.qml"), [](const SearchPageRequest& request, const PageContext& context) {
            return std::make_unique<SearchPageObject>(request, context);
        });
    catalog.registerPage<SearchResultPageRequest>(screen("search/SearchResultPage.qml"),
        [](const SearchResultPageRequest& request, const PageContext& context) {
            return std::make_unique<SearchResultPageObject>(request, context);
        });
    catalog.registerPage<SearchUserTimelinePageRequest>(screen("search/SearchUserTimelinePage.qml"),
        [](const SearchUserTimelinePageRequest& request, const PageContext& context) {
            return std::make_unique<SearchUserTimelinePageObject>(request, context);
        });
    catalog.registerPage<PagedUserTimelinePageRequest>(screen("paged/PagedUserTimelinePage.qml"),
        [](const PagedUserTimelinePageRequest& request, const PageContext& context) {
            return std::make_unique<PagedUserTimelinePageObject>(request, context);
        });
    catalog.registerPage<SettingsPageRequest>(
        screen("settings/SettingsPage.qml"), [](const SettingsPageRequest&, const PageContext& context) {
            return std::make_unique<SettingsPageObject>(context);
        });
}

} // namespace tavlo
