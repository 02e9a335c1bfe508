/*
 * Drives the filter sheet for one status. The constructor lists the author and mentioned users,
 * sets the author's profile at once and starts fetching the others. loadProfiles walks the links
 * still to load one at a time, marking each known or failed, and drops the loading flag at its
 * end; retryProfiles forgets failures and starts a new pass. apply turns the chosen status, users
 * and keyword into rules stamped with one time, stores them in a single addFilters call, flushes
 * the filter state and asks the sheet to close.
 */
#include "screens/filter/FilterSheetController.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/Clock.h"
#include "data/http/ApiRepository.h"
#include "logic/filter/FilterRules.h"
#include "logic/filter/ProfileLink.h"
#include "logic/parser/StatusParser.h"
#include "screens/filter/FilterPageController.h"

#include <QDateTime>

namespace tavlo {

namespace {

// The author first, then the users the status mentions; none without a status.
QList<StatusLinkMetaData> userLinksOf(const StatusListItem& item, const QString& webHost)
{
    const Status& status = item.status();
    // An item with no status id gives no users, so the sheet offers only a keyword.
    if (status.id.isEmpty())
        return {};
    // The author comes first, linked by id on the web host, and the mentions follow as the parser
    // finds them.
    QList<StatusLinkMetaData> links {{status.user.screenName, profileLinkOf(status.user.id, webHost)}};
    links.append(StatusParser(item).parse(false).mentions);
    return links;
}

} // namespace

FilterSheetController::FilterSheetController(const StatusListItem& item, Services services, QObject* parent)
    : QObject(parent)
    , m_item(item)
    , m_services(std::move(services))
    , m_filters(m_services.filters)
    , m_users(new FilterUserChoices(userLinksOf(item, m_services.webHost), m_services.webHost, this))
{
    // The author's profile came with the status.
    if (hasStatus())
        m_users->setProfile(profileLinkOf(item.status().user.id, m_services.webHost), item.status().user);
    // Runs after the author's profile is set, so only profiles not yet known are fetched.
    loadProfilesIfNeeded();
}

FilterSheetController::~FilterSheetController() = default;

QString FilterSheetController::keywordRefusal() const
{
    return m_keyword.isEmpty() ? QString() : FilterPageController::refusalOf(m_keyword);
}

void FilterSheetController::loadProfilesIfNeeded()
{
    // A running pass already covers the links, and with nothing to load the flag is never raised.
    if (m_loadingProfiles || m_users->linksToLoad().isEmpty())
        return;
    setLoadingProfiles(true);
    // The failure handler drops the loading flag so that a later call can start a new pass.
    detach(loadProfiles(), this, [this](const Failure&) { setLoadingProfiles(false); });
}

void FilterSheetController::retryProfiles()
{
    // Ignored during a pass: clearing failures then would leave those links unfailed yet fetched
    // by no pass, since loadProfilesIfNeeded would return early.
    if (m_loadingProfiles)
        return;
    m_users->clearFailures();
    loadProfilesIfNeeded();
}

QCoro::Task<> FilterSheetController::loadProfiles()
{
    // The controller may be destroyed while a fetch is awaited, so this guard is checked after
    // each await before any member is touched.
    const QPointer<FilterSheetController> alive(this);
    // Held by value so the repository stays alive through each fetch.
    const std::shared_ptr<ApiRepository> repository = m_services.repository;
    // Whatever happens to one profile, the pass goes on and ends.
    const QList<std::pair<QString, QString>> toLoad = m_users->linksToLoad();
    for (const auto& [href, userId] : toLoad) {
        // Without an account, every link fails at once, and a retry fails them again.
        if (!repository) {
            m_users->setFailed(href);
            continue;
        }
        const auto fetch = [repository, id = userId] { return repository->apiClient().getUserProfile(id); };
        const Outcome<UserProfile> profile = co_await checkpointAsync(fetch);
        // If the controller was destroyed meanwhile, this returns without touching m_users or the
        // loading flag.
        if (!alive)
            co_return;
        if (profile) {
            m_users->setProfile(href, profile.value());
        } else {
            logger().warning(
                QStringLiteral("Fetching a profile for the filter sheet failed"), profile.failure());
            m_users->setFailed(href);
        }
    }
    // Reached only when the loop ends with the controller still alive.
    setLoadingProfiles(false);
}

void FilterSheetController::apply()
{
    // Nothing is stored while the typed keyword would be refused, and the sheet stays open.
    if (!m_filters || !keywordRefusal().isEmpty())
        return;
    // One time for every rule of this Apply, so the lists, sorted stably by createdAt, keep them
    // in the order appended here.
    const qint64 time = now();
    QList<Filter> rules;
    if (m_filterStatusChosen && hasStatus())
        rules.append(statusFilterRule(m_item.status(), time));
    for (const FilterUserChoices::Chosen& user : m_users->chosenUsers()) {
        Filter rule = userFilterRule(user.profile, time);
        // The user the link names, as the lists find it in links.
        rule.pattern = user.userId;
        rules.append(rule);
    }
    if (!m_keyword.isEmpty())
        rules.append(keywordFilterRule(m_keyword, time));
    // With nothing chosen, no write is made, but the rules are still flushed and the sheet closes.
    if (!rules.isEmpty()) {
        if (const std::optional<Failure> failure = m_filters->addFilters(rules)) {
            emit failed(FilterPageController::noticeOf(*failure, AppTexts::filterSaveFailed()));
            // On a failed write the sheet stays open with its choices and nothing is flushed.
            return;
        }
    }
    m_filters->flushState();
    emit closeRequested();
}

void FilterSheetController::setLoadingProfiles(bool loading)
{
    // Signals only on a real change, since changed also notifies every other property.
    if (loading == m_loadingProfiles)
        return;
    m_loadingProfiles = loading;
    emit changed();
}

qint64 FilterSheetController::now() const
{
    return m_services.clock ? m_services.clock->currentMSecsSinceEpoch()
                            : QDateTime::currentMSecsSinceEpoch();
}

} // namespace tavlo
