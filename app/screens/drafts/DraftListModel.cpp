/*
 * Keeps the drafts page's rows in step with the draft box. reload reads every draft, keeps those
 * of the selected account and orders them newest first. It then turns each draft into a DraftRow
 * with its posting activity and the photos last found readable. Each reload also starts a photo
 * check on a worker, and its answer rebuilds the rows when the readable set changed. Opening,
 * swiping and deleting look rows up by uuid and refuse rows that are locked.
 */
#include "screens/drafts/DraftListModel.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppLocalizations.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "logic/activity/DraftPhotoFile.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace tavlo {
namespace {

// Blocking: those of the photos readable inside the draft images folder.
QSet<QString> readableAmong(const QString& imagesFolder, const QStringList& photos)
{
    QSet<QString> readable;
    // A photo named by several drafts is checked once per occurrence but appears once in the set.
    for (const QString& photo : photos) {
        if (DraftPhotoFile(imagesFolder, photo).isReadable())
            readable.insert(photo);
    }
    return readable;
}

} // namespace

DraftListModel::DraftListModel(RecordBox<Draft>& drafts, QString imagesFolder, DeleteDraft deleteDraft,
    QString accountId, QString avatarUrl, QObject* parent)
    : KeyedListAdapter<DraftRow>(parent)
    , m_drafts(drafts)
    , m_imagesFolder(std::move(imagesFolder))
    , m_deleteDraft(std::move(deleteDraft))
    , m_accountId(std::move(accountId))
    , m_avatarUrl(std::move(avatarUrl))
{
    // Count and selection both feed subtitle, emptyText and empty, so both re-announce
    // textsChanged.
    connect(this, &KeyedListModel::countChanged, this, &DraftListModel::textsChanged);
    connect(this, &DraftListModel::selectionChanged, this, &DraftListModel::textsChanged);
    // A language change rebuilds the rows because their kind and state labels are localized texts
    // made in DraftRow::of.
    connect(&AppLocalizations::global(), &AppLocalizations::languageChanged, this, [this] {
        reload();
        emit textsChanged();
    });
    reload();
}

QHash<int, QByteArray> DraftListModel::roleNames() const
{
    return {
        {UuidRole, "uuid"},
        {KindRole, "kind"},
        {KindLabelRole, "kindLabel"},
        {StateRole, "draftState"},
        {StateLabelRole, "stateLabel"},
        {TextRole, "text"},
        {HasThumbnailRole, "hasThumbnail"},
        {PhotoUrlRole, "photoUrl"},
        {LockedRole, "locked"},
    };
}

QVariant DraftListModel::roleData(const DraftRow& row, int role) const
{
    switch (role) {
    case UuidRole:
        return row.draft.uuid;
    case KindRole:
        return int(row.kind);
    case KindLabelRole:
        return row.kindLabel;
    case StateRole:
        return int(row.state);
    case StateLabelRole:
        return row.stateLabel;
    case TextRole:
        return row.text;
    case HasThumbnailRole:
        return row.hasThumbnail;
    case PhotoUrlRole:
        return row.photoPath.isEmpty() ? QString() : QUrl::fromLocalFile(row.photoPath).toString();
    case LockedRole:
        return row.locked();
    default:
        return {};
    }
}

QString DraftListModel::subtitle() const
{
    return AppTexts::draftsCount(count());
}

QString DraftListModel::emptyText() const
{
    // An empty m_accountId means every account's drafts show, so the generic empty text applies.
    return m_accountId.isEmpty() ? AppTexts::draftsEmpty() : AppTexts::draftsEmptyAccount();
}

void DraftListModel::setActivities(const QHash<QString, StatusActivity>& activities)
{
    m_activities = activities;
    reload();
}

void DraftListModel::selectAccount(const QString& uniqueId, const QString& avatarUrl)
{
    // The same account and avatar change nothing: there is no signal and no reload.
    if (uniqueId == m_accountId && avatarUrl == m_avatarUrl)
        return;
    m_accountId = uniqueId;
    m_avatarUrl = avatarUrl;
    emit selectionChanged();
    reload();
}

void DraftListModel::reload()
{
    QList<Draft> drafts;
    // On a read failure setItems is skipped, so the previous rows stay and no new photo check
    // starts.
    try {
        drafts = m_drafts.values();
    } catch (...) {
        // The rows shown stay; the box tells why it cannot be read.
        logger().error(QStringLiteral("Reading the drafts failed"), std::current_exception());
        return;
    }
    // With no account selected, every draft in the box is kept.
    if (!m_accountId.isEmpty())
        drafts.removeIf([this](const Draft& draft) { return draft.accountId != m_accountId; });
    // Stable, so drafts of the same time keep the box's order, reversed.
    std::stable_sort(drafts.begin(), drafts.end(),
        [](const Draft& a, const Draft& b) { return a.lastModified < b.lastModified; });
    // Sorting oldest first and then reversing gives newest first. E.g. box order A(5), B(9), C(5)
    // sorts to A, C, B and reverses to B, C, A, so equal times end up in reverse box order.
    std::reverse(drafts.begin(), drafts.end());
    // Rows are built with the previous check's readable set, so a photo not yet checked shows the
    // placeholder until checkPhotos answers.
    setItems(rowsOf(drafts));
    // The check is handed to detach rather than awaited, so reload returns before the worker
    // answers.
    detach(checkPhotos());
}

QList<DraftRow> DraftListModel::rowsOf(const QList<Draft>& drafts) const
{
    QList<DraftRow> rows;
    rows.reserve(drafts.size());
    for (const Draft& draft : drafts) {
        // A draft with no entry in m_activities gets nullopt, which DraftRow::of shows as Edited.
        const auto activity = m_activities.constFind(draft.uuid);
        rows.append(DraftRow::of(draft,
            activity == m_activities.cend() ? std::nullopt : std::optional(*activity), m_readablePhotos));
    }
    return rows;
}

QCoro::Task<> DraftListModel::checkPhotos()
{
    QStringList named;
    for (const DraftRow& row : items()) {
        if (!row.namedPhoto.isEmpty())
            named.append(row.namedPhoto);
    }
    // Each check takes a new number. When the worker answers, a check whose number is no longer
    // the latest is dropped.
    const quint64 check = ++m_photoChecks;
    // The QPointer lets the resumed coroutine notice that the model was destroyed while the worker
    // ran.
    QPointer<DraftListModel> self(this);
    const QSet<QString> readable = co_await runOnWorker(&readableAmong, m_imagesFolder, named);
    // A later reload asked again; its answer is the one to show.
    if (!self || check != m_photoChecks || readable == m_readablePhotos)
        co_return;
    // The rows are rebuilt from the drafts shown now instead of reading the box again, so the
    // account filter and the order stay as they are.
    m_readablePhotos = readable;
    QList<Draft> drafts;
    for (const DraftRow& row : items())
        drafts.append(row.draft);
    setItems(rowsOf(drafts));
}

const DraftRow* DraftListModel::rowOf(const QString& uuid) const
{
    const auto found = std::find_if(
        items().cbegin(), items().cend(), [&uuid](const DraftRow& row) { return row.draft.uuid == uuid; });
    // The pointer points into items() and holds only until the rows are next replaced.
    return found == items().cend() ? nullptr : &*found;
}

QVariant DraftListModel::draftToOpen(const QString& uuid) const
{
    const DraftRow* row = rowOf(uuid);
    // An unknown uuid or a row being posted gives an invalid QVariant.
    if (!row || row->locked())
        return {};
    return QVariant::fromValue(row->draft);
}

bool DraftListModel::canDelete(const QString& uuid) const
{
    const DraftRow* row = rowOf(uuid);
    return row && !row->locked();
}

SwipeRelease::Outcome DraftListModel::releaseAt(double signedFraction)
{
    // A swipe from start to end, or none, closes the row. An end-to-start swipe of -0.5 is judged
    // as 0.5 against kDeleteSwipe.
    if (signedFraction >= 0)
        return SwipeRelease::Outcome::Close;
    return SwipeRelease::at(-signedFraction, 0, kDeleteSwipe);
}

void DraftListModel::deleteDraft(const QString& uuid)
{
    const DraftRow* row = rowOf(uuid);
    if (!row || row->locked())
        return;
    // The deletion uses row->draft before reload, because reload can replace the rows that row
    // points into.
    const std::optional<Failure> failure = m_deleteDraft(row->draft);
    // Reload runs even on failure, so the rows match what the box now holds.
    reload();
    if (failure) {
        // The failure is judged as a failed action over content already shown, titled with the
        // delete-failed text.
        emit deletionFailed(FailureNotice::decide(*failure,
            {.origin = FailureSituation::Origin::Action,
                .showsContent = true,
                .title = AppTexts::draftsDeleteFailed()}));
    }
}

} // namespace tavlo
