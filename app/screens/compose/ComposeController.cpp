/*
 * Sits between the compose card's editor and the ComposeCubit that holds the draft status. The
 * constructor fixes the opening text and selection and restores a reopened draft's photo and
 * location. It also records the opening photo, location and account for statusChanged, then pushes
 * a first draft. After that, each change to the text, account, location or attached photo goes
 * through updateDraft, so the cubit's status follows the editor. Disk checks run on workers, and
 * problems found before shown are held until shown is called. Sending, saving or discarding sets
 * m_left and pops the page after the current call returns.
 */
#include "screens/compose/ComposeController.h"

#include "core/errors/Detach.h"
#include "core/errors/Failure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/events/EventStreamService.h"
#include "data/store/Preferences.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/activity/DraftPhotoFile.h"
#include "logic/activity/OnScreenUserProfiles.h"
#include "logic/compose/ComposeCubit.h"
#include "logic/compose/ReplyMentions.h"
#include "logic/timeline/StatusListItem.h"
#include "shell/router/MainRouter.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace tavlo {
namespace {

// None when the status has no photo, no path, or an empty path.
std::optional<QString> photoOf(const Status& status)
{
    if (status.photo && status.photo->filePath && !status.photo->filePath->isEmpty())
        return status.photo->filePath;
    return std::nullopt;
}

// Blocking.
void removeReplacedPhoto(const QString& draftImagesFolder, const QString& path)
{
    // Any exception is logged and swallowed, so a file that cannot be removed never reaches the
    // caller.
    try {
        DraftPhotoFile(draftImagesFolder, path).remove();
    } catch (...) {
        logger().warning(
            QStringLiteral("The draft's replaced photo was not deleted"), std::current_exception());
    }
}

// Blocking.
DraftPhotoFile::State stateOfDraftPhoto(const QString& draftImagesFolder, const QString& path)
{
    return DraftPhotoFile(draftImagesFolder, path).state();
}

} // namespace

// Members are built in declaration order, and m_services and m_notices come before m_attachment
// and m_positions. That is why those two can be made from m_services and handed m_notices. Without
// a positionSource the default source is used; without a clock, the system clock.
ComposeController::ComposeController(ComposeCubit& compose, Services services, QObject* parent)
    : QObject(parent)
    , m_compose(compose)
    , m_services(std::move(services))
    , m_notices(this)
    , m_attachment(m_notices,
          {.router = m_services.router,
              .host = m_services.host,
              .draftImagesFolder = m_services.draftImagesFolder},
          this)
    , m_positions(m_services.positionSource
              ? m_services.positionSource
              : std::function<QGeoPositionInfoSource*(QObject*)>(&PositionLookup::defaultSource),
          m_services.clock ? *m_services.clock : Clock::system(), this)
    , m_account(m_services.currentAccount)
{
    const Status& status = m_compose.state().status;
    m_text = status.text.value_or(QString());
    // A reopened draft already holds its mentions or repost text, so neither is added again.
    const bool reopensDraft = m_compose.draft().has_value();
    // By default the cursor sits at the end with no selection: for "hi", both ends are 2.
    m_initialSelectionStart = m_initialSelectionEnd = int(m_text.size());
    // For a reply, the other users' mentions are appended and selected, so typing replaces them.
    // With 3 characters of text and 6 of mentions, the selection runs from 3 to 9.
    if (!reopensDraft && status.inReplyToStatus) {
        const QString others
            = ReplyMentions::text(ReplyMentions::of(*status.inReplyToStatus, m_account.profile));
        m_initialSelectionStart = int(m_text.size());
        m_text += others;
        m_initialSelectionEnd = int(m_text.size());
    } else if (!reopensDraft && status.repostStatus && m_compose.fullRepostText()) {
        m_text = ComposeCubit::repostSuffixText(*status.repostStatus);
        m_initialSelectionStart = m_initialSelectionEnd = 0;
    }
    m_cursor = m_initialSelectionEnd;
    m_initialText = m_text;
    // Runs before m_initialPhoto is read, so the draft's own photo and location count as the
    // opening state and not as changes.
    if (reopensDraft)
        openWithDraft();
    m_initialPhoto = m_attachment.photo();
    m_initialLocation = m_location ? std::optional(m_location->toText()) : status.location;
    // Keeps the draft's account id even when validateAccount then falls back to the current
    // account, so that fallback counts as a change in statusChanged.
    m_initialAccountId = reopensDraft ? m_compose.draft()->accountId : m_account.uniqueId;
    if (reopensDraft) {
        validateAccount();
        // The check runs detached and may remove the photo later, after the first draft has been
        // pushed.
        if (m_initialPhoto)
            detach(validateLocalPhoto(*m_initialPhoto));
    }
    updateDraft();

    // Connected after the constructor's own updateDraft, so the photo set by openWithDraft does
    // not push a draft before the opening fields are set.
    connect(&m_attachment, &ComposeAttachment::photoChanged, this, &ComposeController::updateDraft);
    if (m_services.preferences) {
        connect(m_services.preferences, &Preferences::multiPhotoTooltipShownChanged, this,
            &ComposeController::showsStitchTipChanged);
    }
    if (m_services.events) {
        m_mediaDrops = m_services.events->listen<ComposeMediaDropEvent>(
            [this](const ComposeMediaDropEvent& event) { m_attachment.consumeMediaFiles(event.media); });
    }
}

ComposeController::~ComposeController() = default;

void ComposeController::openWithDraft()
{
    const Status& status = m_compose.state().status;
    m_attachment.setPhoto(photoOf(status));
    if (status.location)
        m_location = ComposeLocation::fromText(*status.location);
}

void ComposeController::validateAccount()
{
    const QString& accountId = m_compose.draft()->accountId;
    // Without an accountWithId lookup, the draft's account is treated as gone.
    const std::optional<UserAccount> stored
        = m_services.accountWithId ? m_services.accountWithId(accountId) : std::nullopt;
    if (stored) {
        m_account = *stored;
        return;
    }
    // m_account stays the current account; the flag makes shown alert once.
    logger().warning(QStringLiteral("The draft's account is gone; it posts as the current account"));
    m_accountChanged = true;
}

QCoro::Task<> ComposeController::validateLocalPhoto(QString photo)
{
    QPointer<ComposeController> self(this);
    const DraftPhotoFile::State state
        = co_await runOnWorker(&stateOfDraftPhoto, m_services.draftImagesFolder, photo);
    // Stops when the file can be read, or when the photo has since been replaced or removed, so a
    // different photo is never dropped.
    if (!self || state == DraftPhotoFile::State::Readable || m_attachment.photo() != photo)
        co_return;
    if (state == DraftPhotoFile::State::Missing) {
        logger().error(QStringLiteral("validateLocalPhoto PathNotFoundException"));
        m_photoMissingReason = AppTexts::composePhotoNoLongerExists();
    } else {
        logger().error(
            QStringLiteral("validateLocalPhoto error: not a readable file in the draft images folder"));
        m_photoMissingReason = AppTexts::composePhotoCantBeRead();
    }
    // The draft goes on without it, so nothing tries to read or post it.
    m_attachment.setPhoto(std::nullopt);
    // Before the first frame the reason is kept, and shown tells it instead.
    if (m_shown)
        tellPhotoMissing();
}

void ComposeController::tellPhotoMissing()
{
    // An empty reason means nothing to tell; the exchange clears it so it is told only once.
    if (m_photoMissingReason.isEmpty())
        return;
    m_notices.alert(AppTexts::composePhotoMissing(),
        AppTexts::composePhotoGone(std::exchange(m_photoMissingReason, QString())),
        {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
}

void ComposeController::shown()
{
    m_shown = true;
    // The exchange clears the flag, so this alert shows once.
    if (std::exchange(m_accountChanged, false)) {
        m_notices.alert(AppTexts::composeAccountChanged(), AppTexts::composeAccountChangedMessage(),
            {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
    }
    tellPhotoMissing();
    // The media the card was opened with go to the attachment, which uses the images if any, else
    // the first video.
    if (!m_compose.media().isEmpty())
        m_attachment.consumeMediaFiles(m_compose.media());
}

QString ComposeController::placeholder() const
{
    return m_compose.state().placeholder;
}

QVariant ComposeController::target() const
{
    const Status& status = m_compose.state().status;
    if (status.inReplyToStatus)
        return QVariant::fromValue(StatusListItem(*status.inReplyToStatus));
    if (status.repostStatus)
        return QVariant::fromValue(StatusListItem(*status.repostStatus));
    return {};
}

int ComposeController::remaining() const
{
    // Counts the text the cubit would post, not the raw editor text, and turns negative when over:
    // 150 characters gives -10.
    return kMaxLength - int(m_compose.postText(m_text).size());
}

bool ComposeController::canSend() const
{
    // Blank text alone cannot send: "   " trims to empty, so sending needs a repost or a photo.
    return !m_text.trimmed().isEmpty() || m_compose.state().status.repostStatus || m_attachment.photo();
}

QStringList ComposeController::mentionNames() const
{
    QStringList names;
    for (const UserProfile& profile : m_candidates)
        names.append(profile.screenName);
    return names;
}

QStringList ComposeController::mentionAvatars() const
{
    QStringList avatars;
    for (const UserProfile& profile : m_candidates)
        avatars.append(profile.profileImageUrlLarge.value_or(QString()));
    return avatars;
}

bool ComposeController::showsStitchTip() const
{
    return m_services.preferences && !m_services.preferences->multiPhotoTooltipShown();
}

void ComposeController::editorChanged(const QString& text, int cursor)
{
    // Compared before m_text is overwritten; a move of the cursor alone leaves it false.
    const bool changed = text != m_text;
    m_text = text;
    m_cursor = cursor;
    m_mentionQuery = MentionCompletion::queryAt(text, cursor);
    QList<UserProfile> candidates;
    if (m_mentionQuery && m_services.onScreenProfiles)
        candidates = MentionCompletion::candidates(*m_mentionQuery, m_services.onScreenProfiles->profiles());
    const auto ids = [](const QList<UserProfile>& profiles) {
        QStringList list;
        for (const UserProfile& profile : profiles)
            list.append(profile.id);
        return list;
    };
    // Compares ids, so mentionCandidatesChanged fires only when the suggested users or their order
    // change, not on every key.
    const bool candidatesChanged = ids(candidates) != ids(m_candidates);
    m_candidates = std::move(candidates);
    if (candidatesChanged)
        emit mentionCandidatesChanged();
    // Only a text change rebuilds the draft and updates the counter.
    if (changed) {
        updateDraft();
        emit textChanged();
    }
}

void ComposeController::insertAtCursor(const QString& inserted, int selectionStart, int cursorOffset)
{
    // The start is clamped into the text, so -3 becomes 0 and 99 on "abc" becomes 3.
    const int start = std::clamp(selectionStart, 0, int(m_text.size()));
    const QString text = m_text.left(start) + inserted + m_text.mid(start);
    // Inserting "()" at 1 in "abc" with offset -1 gives "a()bc" and cursor 1 + 2 - 1 = 2, between
    // the brackets.
    const int cursor = std::clamp(start + int(inserted.size()) + cursorOffset, 0, int(text.size()));
    // The state is updated first through editorChanged; editorReplaced then pushes the same text
    // and cursor to the editor.
    editorChanged(text, cursor);
    emit editorReplaced(text, cursor);
}

void ComposeController::chooseMention(int index)
{
    // Does nothing when no mention is being typed or the index is outside the suggestions.
    if (!m_mentionQuery || index < 0 || index >= m_candidates.size())
        return;
    const MentionCompletion::Completed completed
        = MentionCompletion::complete(m_text, *m_mentionQuery, m_candidates.at(index).screenName);
    editorChanged(completed.text, int(completed.cursor));
    emit editorReplaced(completed.text, int(completed.cursor));
}

void ComposeController::pickAccount(const QString& uniqueId)
{
    // Picking the same account, or having no lookup, does nothing; an unknown id leaves the
    // account unchanged.
    if (uniqueId == m_account.uniqueId || !m_services.accountWithId)
        return;
    if (const std::optional<UserAccount> account = m_services.accountWithId(uniqueId)) {
        m_account = *account;
        updateDraft();
    }
}

void ComposeController::toggleLocation()
{
    // Turning the location off takes effect at once; turning it on starts a lookup that reports
    // through located.
    if (m_location) {
        m_location.reset();
        updateDraft();
        return;
    }
    QPointer<ComposeController> self(this);
    // The QPointer makes a result that arrives after the controller is deleted do nothing.
    m_positions.locate([self](const PositionLookup::Result& result) {
        if (self)
            self->located(result);
    });
    // Emitted after locate starts, so locating reads true; located emits again when the result
    // arrives.
    emit locatingChanged();
}

void ComposeController::located(const PositionLookup::Result& result)
{
    emit locatingChanged();
    if (result.location) {
        m_location = result.location;
        updateDraft();
        return;
    }
    QString message;
    switch (result.error) {
    case PositionLookup::Error::TimedOut:
        message = AppTexts::composeLocationTimedOut();
        break;
    case PositionLookup::Error::Disabled:
        message = AppTexts::composeLocationFailed(AppTexts::composeLocationDisabled());
        break;
    case PositionLookup::Error::Denied:
        message = AppTexts::composeLocationFailed(AppTexts::composeLocationDenied());
        break;
    // Both None and Failed use the lookup's own detail text.
    case PositionLookup::Error::None:
    case PositionLookup::Error::Failed:
        message = AppTexts::composeLocationFailed(result.detail);
        break;
    }
    logger().error(QStringLiteral("location unavailable: ") + message);
    m_notices.alert(
        AppTexts::composeCantAddLocation(), message, {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
}

void ComposeController::dismissStitchTip()
{
    if (!m_services.preferences)
        return;
    // A failed store is only logged, so the tip will show again next time.
    try {
        m_services.preferences->setMultiPhotoTooltipShown(true);
    } catch (...) {
        logger().warning(
            QStringLiteral("Could not store that the stitching tip was seen"), std::current_exception());
    }
}

void ComposeController::updateDraft()
{
    m_compose.updateStatus(m_account, m_location ? std::optional(m_location->toText()) : std::nullopt,
        m_attachment.photo(), m_text);
    emit draftChanged();
}

bool ComposeController::statusChanged() const
{
    const std::optional<QString> location = m_location ? std::optional(m_location->toText()) : std::nullopt;
    // Compares against the opening values, so text typed and then deleted back to the original
    // counts as unchanged.
    return m_text != m_initialText || m_attachment.photo() != m_initialPhoto || location != m_initialLocation
        || m_account.uniqueId != m_initialAccountId;
}

void ComposeController::send()
{
    // The m_left check makes any send after leaving do nothing.
    if (!canSend() || m_left)
        return;
    updateDraft();
    if (m_services.activity) {
        // Posting runs detached, and the card leaves without waiting for it.
        detach(m_services.activity->postStatus(m_compose.state().status, m_account, m_compose.draft(),
            m_compose.fullRepostText(), m_compose.postText(m_text)));
    }
    leave(true);
}

void ComposeController::close()
{
    if (m_left)
        return;
    // An unchanged card closes without asking.
    if (!statusChanged()) {
        leave(false);
        return;
    }
    m_notices.alert(AppTexts::composeSaveChanges(), AppTexts::composeSaveChangesQuestion(),
        {{AppTexts::composeSave(), AlertButtonType::Primary, [this] { save(); }},
            {AppTexts::composeDiscard(), AlertButtonType::Destructive, [this] { leave(false); }},
            {AppTexts::commonBack(), AlertButtonType::Normal, {}}});
}

void ComposeController::save()
{
    updateDraft();
    // Only a reopened draft whose photo was replaced or removed deletes its old file, on a worker;
    // a new card never deletes one.
    if (m_compose.draft() && m_initialPhoto && m_initialPhoto != m_attachment.photo())
        detach(runOnWorker(&removeReplacedPhoto, m_services.draftImagesFolder, *m_initialPhoto));
    if (m_services.activity) {
        try {
            // A failed save alerts and returns before leave, so the card stays open with its
            // edits.
            m_services.activity->saveDraft(
                m_compose.state().status, m_account, m_compose.draft(), m_compose.fullRepostText());
        } catch (...) {
            const Failure failure = Failure::of(std::current_exception());
            logger().error(QStringLiteral("saveDraft failed: ") + failure.detail);
            m_notices.alert(AppTexts::commonSaveFailed(), failure.message,
                {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
            return;
        }
    }
    leave(false);
}

void ComposeController::leave(bool upwards)
{
    // Set before the router check, so send and close do nothing afterwards even when there is no
    // router to pop.
    m_left = true;
    emit leaving();
    QPointer<MainRouter> router = m_services.router;
    if (!router)
        return;
    // Closing deletes this controller with its page: done once the call that
    // asked for it (a key, a button, an alert) has returned.
    QTimer::singleShot(0, router, [router, pageKey = m_services.pageKey, upwards] {
        const RouteMatch* top = router->configuration().top();
        // Pops only while this page is still on top, so a page pushed or popped in the meantime is
        // left alone.
        if (!top || top->pageKey != pageKey)
            return;
        if (upwards)
            router->setNextPopUpwards();
        router->pop();
    });
}

} // namespace tavlo
