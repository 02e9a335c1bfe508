/*
 * Rebuilds a draft box and its list model from scratch on construction and whenever the empty flag
 * changes. load drops the model before the box it reads, deletes the earlier database file, and
 * writes a sample photo. Unless empty is set, it stores four drafts a day apart, then marks two of
 * them with an activity.
 */
#include "SampleDrafts.h"

#include "SamplePhotos.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo::samples {

namespace {

// Adds the uuid as the status id, a zero rawid and a fixed user to the given fields; createdAt and
// lastModified both take modified.
Draft sampleDraft(const QString& uuid, qint64 modified, QJsonObject status)
{
    status.insert(QStringLiteral("id"), uuid);
    status.insert(QStringLiteral("rawid"), 0);
    status.insert(QStringLiteral("user"),
        QJsonObject {{QStringLiteral("id"), QStringLiteral("me")},
            {QStringLiteral("unique_id"), QStringLiteral("~me")},
            {QStringLiteral("screen_name"), QStringLiteral("Me")}});
    return Draft {.uuid = uuid,
        .accountId = QStringLiteral("~me"),
        .createdAt = modified,
        .lastModified = modified,
        .statusJson = QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact))};
}

} // namespace

SampleDrafts::SampleDrafts(QObject* parent)
    : QObject(parent)
{
    load();
}

SampleDrafts::~SampleDrafts() = default;

void SampleDrafts::setEmpty(bool empty)
{
    // Setting the same value returns early, so the box is not rebuilt.
    if (m_empty == empty)
        return;
    m_empty = empty;
    load();
}

void SampleDrafts::load()
{
    // The model is built on *m_box, so it is destroyed before the box it refers to.
    m_model.reset();
    m_box.reset();
    const QString images = m_dir.filePath(QStringLiteral("draft_images"));
    QDir().mkpath(images);
    const QString photo = images + QStringLiteral("/sample.jpg");
    drawSamplePhoto(QSize(640, 480)).save(photo, "JPEG", 85);
    // Removing the file makes each load start from an empty box; after setEmpty(true), the four
    // drafts from the earlier load are gone.
    QFile::remove(m_dir.filePath(QStringLiteral("draft_box.sqlite")));
    m_box = std::make_unique<RecordBox<Draft>>(m_dir.filePath(QStringLiteral("draft_box.sqlite")),
        m_boxWriter, [](const QString&, const DecodingFailure&) {});
    if (!m_empty) {
        // 2026-12-12 to 2026-12-09, noon UTC.
        const qint64 day = 24 * 3600 * 1000;
        const qint64 newest = QDateTime(QDate(2026, 12, 12), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        // "lost" points at gone.jpg, which is never written, so it is a draft whose photo file is
        // missing; "new" uses the photo just saved.
        m_box->putAll({
            sampleDraft(QStringLiteral("new"), newest,
                {{QStringLiteral("text"), QStringLiteral("Sunset over the harbour, finally got the shot")},
                    {QStringLiteral("photo"), QJsonObject {{QStringLiteral("filepath"), photo}}}}),
            sampleDraft(QStringLiteral("reply"), newest - day,
                {{QStringLiteral("text"), QStringLiteral("@Ann Count me in for Saturday!")},
                    {QStringLiteral("in_reply_to_status_id"), QStringLiteral("s1")},
                    {QStringLiteral("in_reply_to_screen_name"), QStringLiteral("Ann")}}),
            sampleDraft(QStringLiteral("repost"), newest - 2 * day,
                {{QStringLiteral("text"), QString()},
                    {QStringLiteral("repost_status_id"), QStringLiteral("s2")},
                    {QStringLiteral("repost_screen_name"), QStringLiteral("Bo")}}),
            sampleDraft(QStringLiteral("lost"), newest - 3 * day,
                {{QStringLiteral("text"), QStringLiteral("The photo of this one was deleted")},
                    {QStringLiteral("photo"),
                        QJsonObject {{QStringLiteral("filepath"), images + QStringLiteral("/gone.jpg")}}}}),
        });
    }
    // The failure callback reports no failure for any draft, and "~me" matches the accountId every
    // sample draft carries.
    m_model = std::make_unique<DraftListModel>(
        *m_box, images, [](const Draft&) { return std::optional<Failure>(); }, QStringLiteral("~me"));
    // Only "reply" and "repost" get an activity, post failed and posting; the other two show none.
    m_model->setActivities({{QStringLiteral("reply"), StatusActivity::PostFailed},
        {QStringLiteral("repost"), StatusActivity::Posting}});
    emit draftsChanged();
}

} // namespace tavlo::samples
