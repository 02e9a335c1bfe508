/*
 * Builds a timeline state holder for QML sample pages from a JSON fixture, plus a filter holder,
 * without asking the service for anything. Setting the fixture always reloads, while setting
 * firstItem or whole reloads only once a fixture is set. load turns each status from firstItem on
 * into a list item, swapping "sample:" photo URLs for JPEG files drawn into a temporary folder. It
 * then replaces the timeline and emits timelineChanged.
 */
#include "SampleTimeline.h"

#include "SamplePhotos.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tavlo::samples {

namespace {

// Marks a photo to draw locally; the rest names its size, as in "sample:640x480".
constexpr auto kSamplePhoto = "sample:";

// A timeline that holds all its statuses already.
class WholeTimeline : public TimelineCubit {
public:
    using TimelineCubit::TimelineCubit;

    // Copies the current state, so the statuses stay, and only clears hasMoreItems.
    void endPaging()
    {
        TimelineState ended = state();
        ended.hasMoreItems = false;
        emitState(std::move(ended));
    }
};

} // namespace

SampleTimeline::SampleTimeline(QObject* parent)
    : QObject(parent)
{
}

SampleTimeline::~SampleTimeline() = default;

QString SampleTimeline::photoFile(const QString& name)
{
    // For "sample:640x480" the text after the prefix splits to 640 and 480, and the file is
    // "640x480.jpg". A missing part reads as 0.
    const QStringList size = name.mid(QLatin1String(kSamplePhoto).size()).split(QLatin1Char('x'));
    const QString path
        = m_photos.filePath(name.mid(QLatin1String(kSamplePhoto).size()) + QStringLiteral(".jpg"));
    // The file name depends only on the size, so each size is drawn once and reused across loads.
    if (!QFile::exists(path))
        drawSamplePhoto(QSize(size.value(0).toInt(), size.value(1).toInt())).save(path, "JPEG", 85);
    return path;
}

void SampleTimeline::setFixture(const QString& file)
{
    m_fixture = file;
    load();
}

void SampleTimeline::setFirstItem(int first)
{
    m_firstItem = first;
    if (!m_fixture.isEmpty())
        load();
}

void SampleTimeline::setWhole(bool whole)
{
    m_whole = whole;
    if (!m_fixture.isEmpty())
        load();
}

void SampleTimeline::load()
{
    QList<StatusListItem> items;
    QFile input(QDir(QStringLiteral(TAVLO_SAMPLE_FIXTURES_DIR)).filePath(m_fixture));
    // On a read failure the previous timeline stays and no signal is sent.
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("SampleTimeline: cannot read %s", qPrintable(m_fixture));
        return;
    }
    const QJsonArray statuses = QJsonDocument::fromJson(input.readAll()).array();
    // A firstItem at or past the array's end yields an empty timeline.
    for (qsizetype index = m_firstItem; index < statuses.size(); ++index) {
        QJsonObject json = statuses.at(index).toObject();
        QJsonObject photo = json.value(QLatin1String("photo")).toObject();
        const QString picture = photo.value(QLatin1String("largeurl")).toString();
        // The photo then carries a local file path instead of a URL, matching the LocalStore
        // origin given below.
        if (picture.startsWith(QLatin1String(kSamplePhoto))) {
            photo.insert(QStringLiteral("filepath"), photoFile(picture));
            photo.remove(QStringLiteral("largeurl"));
            json.insert(QStringLiteral("photo"), photo);
        }
        items.append(StatusListItem(Status::fromJson(json, StatusPhoto::Origin::LocalStore),
            json.value(QLatin1String("gap")).toBool()));
    }
    // The filter box and its one keyword rule are made on the first load only and kept across
    // reloads.
    if (!m_filters) {
        m_filterBox = std::make_unique<RecordBox<Filter>>(m_photos.filePath(QStringLiteral("filters.db")),
            m_boxWriter, [](const QString&, const DecodingFailure&) {});
        m_filterBox->put(Filter {.type = FilterType::Keyword, .pattern = QStringLiteral("spoiler")});
        m_filters = std::make_unique<FilterCubit>(*m_filterBox);
    }
    UserAccount account;
    account.uniqueId = QStringLiteral("~sample");
    account.profile.id = QStringLiteral("sample");
    auto timeline
        = std::make_unique<WholeTimeline>(account, std::make_shared<ApiRepository>(Credentials {}, m_network),
            m_events, nullptr, TimelineSource {.userId = QStringLiteral("sample")}, items);
    if (m_whole)
        timeline->endPaging();
    // This destroys the previous timeline; QML picks up the new one through the signal.
    m_timeline = std::move(timeline);
    emit timelineChanged();
}

} // namespace tavlo::samples
