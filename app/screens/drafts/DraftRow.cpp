/*
 * Turns one stored draft into what its row shows. The posting state and its label come from the
 * activity. The kind, the author name, the text and the photo come from the status JSON the draft
 * stores. A draft whose JSON fails to decode, or is not an object, still gets a row as a new post
 * with the thumbnail placeholder. The photo path is taken only from the given readable set, so no
 * file is touched here.
 */
#include "screens/drafts/DraftRow.h"

#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/util/FanfouDateString.h"
#include "data/boxes/JsonText.h"
#include "data/models/Status.h"

#include <QDateTime>

namespace tavlo {
namespace {

std::optional<Status> statusOf(const Draft& draft)
{
    try {
        // Only DecodingFailure is caught; JSON that decodes to something other than an object also
        // gives nullopt.
        const QJsonValue json = JsonText::decode(draft.statusJson.toUtf8());
        if (json.isObject())
            return Status::fromJson(json.toObject(), StatusPhoto::Origin::LocalStore);
    } catch (const DecodingFailure&) {
        // The row shows what the record itself holds.
    }
    return std::nullopt;
}

// The name shown for the author of a replied or reposted status: the
// status's own author, else the name the draft kept.
QString authorName(const std::shared_ptr<const Status>& target, const std::optional<QString>& keptName)
{
    // An empty screen name on the target counts as missing, so the kept name is used instead. With
    // neither, the name is empty.
    if (target && !target->user.screenName.isEmpty())
        return target->user.screenName;
    return keptName.value_or(QString());
}

DraftState::State stateOf(std::optional<StatusActivity> activity)
{
    // No activity counts as Draft; Draft, and any activity not listed here, shows as Edited.
    switch (activity.value_or(StatusActivity::Draft)) {
    case StatusActivity::Posting:
        return DraftState::Posting;
    case StatusActivity::Posted:
        return DraftState::Posted;
    case StatusActivity::PostFailed:
        return DraftState::Failed;
    default:
        return DraftState::Edited;
    }
}

} // namespace

DraftRow DraftRow::of(
    const Draft& draft, std::optional<StatusActivity> activity, const QSet<QString>& readablePhotos)
{
    DraftRow row;
    row.draft = draft;
    row.state = stateOf(activity);
    // The day comes from lastModified in local time and is used only by the Failed and Edited
    // labels.
    const QString day = FanfouDateString::toShortDayString(
        QDateTime::fromMSecsSinceEpoch(draft.lastModified).toLocalTime());
    switch (row.state) {
    case DraftState::Posting:
        row.stateLabel = AppTexts::commonSending();
        break;
    case DraftState::Posted:
        row.stateLabel = AppTexts::draftsStateSent();
        break;
    case DraftState::Failed:
        row.stateLabel = AppTexts::draftsStateFailed(day);
        break;
    case DraftState::Edited:
        row.stateLabel = AppTexts::draftsStateEdited(day);
        break;
    }

    const std::optional<Status> status = statusOf(draft);
    row.kindLabel = AppTexts::draftsKindNew();
    // Unreadable record: the kind stays NewPost with its label, the text stays empty and the
    // placeholder thumbnail shows.
    if (!status) {
        row.hasThumbnail = true;
        return row;
    }
    // A repost id wins over a reply id when a status carries both.
    if (status->repostStatusId) {
        row.kind = DraftKind::Repost;
        row.kindLabel
            = AppTexts::draftsKindRepost(authorName(status->repostStatus, status->repostScreenName));
    } else if (status->inReplyToStatusId) {
        row.kind = DraftKind::Reply;
        row.kindLabel
            = AppTexts::draftsKindReply(authorName(status->inReplyToStatus, status->inReplyToScreenName));
    }
    row.text = status->text.value_or(QString());
    if (status->photo && status->photo->filePath) {
        row.hasThumbnail = true;
        row.namedPhoto = *status->photo->filePath;
        // namedPhoto is kept even when the file was not found readable, so the next readability
        // check asks about it again.
        if (readablePhotos.contains(row.namedPhoto))
            row.photoPath = row.namedPhoto;
    }
    return row;
}

} // namespace tavlo
