/*
 * Builds the search pages' controllers over a search cubit filled from recorded service answers
 * and closed, fixture timelines, a starred-users box and preferences that live in a temporary
 * directory. The constructor fills the stores first, then sets the timelines' fixtures, then makes
 * the controllers that point into both, so each controller sees finished holders.
 */
#include "SampleSearch.h"

#include "data/http/ApiRepository.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace tavlo::samples {

namespace {

// The name is looked up in the fake service's answer folder. A missing file warns and returns a
// null document, whose array and object are empty, so the state just gets nothing from it.
QJsonDocument recordedAnswer(const QString& file)
{
    QFile input(QDir(QStringLiteral(TAVLO_FAKE_ANSWERS_DIR)).filePath(file));
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("SampleSearch: cannot read %s", qPrintable(file));
        return {};
    }
    return QJsonDocument::fromJson(input.readAll());
}

// The recorded saved searches and trends with a history, then closed: the
// page reads them and asks the service nothing.
class FixedSearch : public SearchCubit {
public:
    explicit FixedSearch(std::shared_ptr<ApiRepository> repository)
        : SearchCubit(std::move(repository), nullptr, {})
    {
        SearchState state;
        // An entry that is not an object reaches fromJson as an empty object.
        for (const QJsonValue& saved : recordedAnswer(QStringLiteral("saved_searches_list.json")).array())
            state.savedSearches.append(SavedSearch::fromJson(saved.toObject()));
        state.trends = Trends::fromJson(recordedAnswer(QStringLiteral("trends_list.json")).object());
        // Oldest first; "Tavlo" is a saved search and shows as one only.
        state.searchHistory = {QStringLiteral("Qt 6"), QStringLiteral("Tavlo"), QStringLiteral("咖啡 | 拿铁"),
            QStringLiteral("a/b?c#d")};
        // Emitted before closing, so the state read later is the one built here.
        emitState(state);
        close();
    }
};

} // namespace

SampleSearch::SampleSearch(QObject* parent)
    : QObject(parent)
{
    // Decoding failures are ignored. The box file sits in the temporary directory, so the
    // application's own starred users stay untouched.
    m_favUsers = std::make_unique<RecordBox<FavUser>>(m_dir.filePath(QStringLiteral("fav_users.db")),
        m_boxWriter, [](const QString&, const DecodingFailure&) {});
    m_favUsers->put(FavUser {.userId = QStringLiteral("ann"), .name = QStringLiteral("Ann")});
    m_favUsers->put(FavUser {.userId = QStringLiteral("li"), .name = QStringLiteral("小李")});
    // The settings file is an INI in the temporary directory, so turning the public timeline on
    // changes only these settings.
    m_preferences = std::make_unique<Preferences>(
        std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    m_preferences->setPublicTimeline(true);
    m_search = std::make_unique<FixedSearch>(std::make_shared<ApiRepository>(Credentials {}, m_network));

    m_statuses.setFixture(QStringLiteral("home_timeline_sample.json"));
    m_ownStatuses.setFixture(QStringLiteral("profile_posts_sample.json"));
    // Start page and total are set before the fixture: the paged list opens at page 3 of 700
    // statuses.
    m_pagedStatuses.setStartPage(3);
    m_pagedStatuses.setTotalStatuses(700);
    m_pagedStatuses.setFixture(QStringLiteral("profile_posts_sample.json"));

    m_searchController
        = std::make_unique<SearchPageController>(SearchPageController::Services {.search = m_search.get(),
            .publicTimeline = m_statuses.timeline(),
            .preferences = m_preferences.get(),
            .favUsers = m_favUsers.get()});
    // "Tavlo" is also a saved search and a history entry in FixedSearch, so the results page finds
    // it saved.
    m_resultsController = std::make_unique<SearchResultPageController>(QStringLiteral("Tavlo"),
        SearchResultPageController::Holders {.search = m_search.get(),
            .results = m_statuses.timeline(),
            .ownResults = m_ownStatuses.timeline()});
    // Shares the own-statuses timeline with the results controller's ownResults.
    m_userController = std::make_unique<SearchUserTimelineController>(
        m_ownStatuses.timeline(), QStringLiteral("Ann"), QStringLiteral("coffee"));
    m_pagedController = std::make_unique<PagedTimelineController>(m_pagedStatuses.timeline());
}

SampleSearch::~SampleSearch() = default;

} // namespace tavlo::samples
