/*
 * Builds the filter page and the filter sheet over a filter box of their own, kept as an SQLite
 * file in a temporary directory. load() destroys the sheet, the page, the cubit and the box,
 * deletes the old file, and then rebuilds them: a FilterCubit over a fresh box, six rules unless
 * empty is set, the page controller over that cubit, and a sheet for a status that links two
 * users. setEmpty reruns load only when the value really changes. Every load ends by emitting
 * changed, so QML reads page and sheet again.
 */
#include "SampleFilters.h"

#include "logic/filter/FilterRules.h"

#include <QFile>
#include <QJsonObject>

namespace tavlo::samples {

namespace {

// Builds the user JSON that UserProfile::fromJson and a status's "user" field read. unique_id is
// the id with "~" in front of it, so "kai" gives "~kai".
QJsonObject userJson(
    const QString& id, const QString& name, const QString& bio, int following, int followers, int posts)
{
    return QJsonObject {{"id", id}, {"unique_id", "~" + id}, {"screen_name", name}, {"description", bio},
        {"friends_count", following}, {"followers_count", followers}, {"statuses_count", posts}};
}

// Makes a status from fixed fields plus the given id, text and user. The keys in extra are
// inserted last, so they can add fields (as repost_status_id does for the repost) or overwrite the
// fixed ones.
Status statusOf(
    const QString& id, const QString& text, const QJsonObject& user, const QJsonObject& extra = {})
{
    QJsonObject json {{"id", id}, {"rawid", 1}, {"text", text}, {"source", "网页"},
        {"created_at", "Sat Dec 12 08:30:00 +0000 2026"}, {"user", user}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return Status::fromJson(json);
}

} // namespace

SampleFilters::SampleFilters(QObject* parent)
    : QObject(parent)
{
    load();
}

SampleFilters::~SampleFilters() = default;

void SampleFilters::setEmpty(bool empty)
{
    // Setting the same value returns at once, with no rebuild and no changed signal.
    if (m_empty == empty)
        return;
    m_empty = empty;
    load();
}

void SampleFilters::load()
{
    // The objects are reset in this order so each one is destroyed before the object it was built
    // over. The sheet and the page get the cubit's pointer, and the cubit gets the box by
    // reference.
    m_sheet.reset();
    m_page.reset();
    m_filters.reset();
    m_box.reset();
    const QString path = m_dir.filePath(QStringLiteral("filter_box.sqlite"));
    // Deleting the file means each load starts from an empty box instead of reopening the rules of
    // the previous load.
    QFile::remove(path);
    // The decoding-failure callback ignores every failure.
    m_box = std::make_unique<RecordBox<Filter>>(
        path, m_boxWriter, [](const QString&, const DecodingFailure&) {});
    m_filters = std::make_unique<FilterCubit>(*m_box);

    const QJsonObject mei
        = userJson("mei", "Mei", "Photos of the harbour at dawn, and the odd cat.", 120, 2048, 5230);
    const QJsonObject kai = userJson("kai", "Kai", "", 8, 31, 77);
    const QJsonObject tao = userJson("tao", "Tao Lin", "Reads too much, writes too little.", 301, 899, 15003);
    // When empty is set, no rules are added, but the page and the sheet are still built.
    if (!m_empty) {
        (void)m_filters->addFilters({
            // The rules are two statuses (the second one a repost through repost_status_id), two
            // users and two keywords.
            statusFilterRule(
                statusOf("s1", "Last night's match, minute by minute: the spoiler is in the title.", mei), 1),
            statusFilterRule(statusOf("s2",
                                 "Agreed! 转@<a href=\"http://fanfou.com/kai\" class=\"former\">Kai</a> "
                                 "the new season drops on Friday",
                                 tao, {{"repost_status_id", "s0"}}),
                2),
            userFilterRule(UserProfile::fromJson(kai), 3),
            userFilterRule(UserProfile::fromJson(tao), 4),
            keywordFilterRule(QStringLiteral("spoiler"), 5),
            keywordFilterRule(QStringLiteral("cat|dog"), 6),
        });
    }
    m_page = std::make_unique<FilterPageController>(m_filters.get(), nullptr);

    const Status mentioning = statusOf("s3",
        "Dinner with @<a href=\"http://fanfou.com/kai\" class=\"former\">Kai</a> and "
        "@<a href=\"http://fanfou.com/tao\" class=\"former\">Tao Lin</a> by the water.",
        mei);
    m_sheet = std::make_unique<FilterSheetController>(StatusListItem(mentioning),
        FilterSheetController::Services {.filters = m_filters.get(),
            .repository = nullptr,
            .webHost = QStringLiteral("fanfou.com"),
            .clock = nullptr});
    // The profile is set only for the first linked user, keyed by that user's profile URL. The
    // second user's profile is never set here.
    m_sheet->users()->setProfile(QStringLiteral("http://fanfou.com/kai"), UserProfile::fromJson(kai));
    // The flag is set through the property system, so it is looked up by its name "usersExpanded".
    m_sheet->setProperty("usersExpanded", true);
    emit changed();
}

} // namespace tavlo::samples
