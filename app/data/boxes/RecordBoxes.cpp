/*
 * Opens the three record boxes as SQLite files in one directory, all sharing one writer, and sends
 * each box's undecodable rows to the log under that box's name.
 */
#include "data/boxes/RecordBoxes.h"

#include "core/log/Logger.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/store/AppDirectories.h"

namespace tavlo {

namespace {

QString boxPath(const QString& directory, const char* name)
{
    AppDirectories::ensurePrivate(directory);
    return directory + u'/' + QLatin1String(name) + QLatin1String(SqliteDatabase::kFileExtension);
}

RecordBox<Draft>::DecodeFailureHandler reportFailures(const char* box)
{
    // The handler type does not depend on Record, so the one typed for drafts also serves the
    // filter and fav user boxes.
    return [box](const QString& key, const DecodingFailure& failure) {
        // box is only a captured pointer; it stays valid because the callers pass the static box
        // names.
        logger().error(QStringLiteral("%1: the record %2 does not decode").arg(QLatin1String(box), key),
            std::make_exception_ptr(failure));
    };
}

} // namespace

RecordBoxes::RecordBoxes(const QString& directory, DamagedFiles* damaged)
    : m_writer(QStringLiteral("record box writer"))
    , m_drafts(boxPath(directory, kDraftBox), m_writer, reportFailures(kDraftBox), damaged)
    , m_filters(boxPath(directory, kFilterBox), m_writer, reportFailures(kFilterBox), damaged)
    , m_favUsers(boxPath(directory, kFavUserBox), m_writer, reportFailures(kFavUserBox), damaged)
{
}

void RecordBoxes::checkInBackground()
{
    m_drafts.checkInBackground();
    m_filters.checkInBackground();
    m_favUsers.checkInBackground();
}

} // namespace tavlo
