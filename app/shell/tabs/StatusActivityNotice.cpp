/*
 * Maps each status activity to what the shell shows. news builds a success toast with no
 * description. trouble builds an error toast, worded by the failure notice when the event carries
 * an error. of picks the overlay change for each activity, so Deleting opens the loading overlay
 * and the two delete outcomes close it before their toast. Posting yields no notice at all.
 */
#include "shell/tabs/StatusActivityNotice.h"

#include "core/l10n/AppTexts.h"
#include "shell/ui/FailureNotice.h"

namespace tavlo {

namespace {

// Only the title is set, so isError stays false and the description stays empty, which the shell
// reads as a success toast without a second line.
StatusActivityNotice news(
    QString title, StatusActivityNotice::Overlay overlay = StatusActivityNotice::Overlay::Untouched)
{
    return {.overlay = overlay, .toast = StatusActivityNotice::Toast {.title = std::move(title)}};
}

// The failed action's toast, as the failure notice decides it for an action
// the user started; none for a cancelled one.
StatusActivityNotice trouble(const StatusActivityEvent& event, QString title,
    StatusActivityNotice::Overlay overlay = StatusActivityNotice::Overlay::Untouched)
{
    // With no error there is nothing for the failure notice to judge, so the given title becomes
    // an error toast without a description.
    if (!event.error)
        return {.overlay = overlay,
            .toast = StatusActivityNotice::Toast {.isError = true, .title = std::move(title)}};
    const FailureNotice notice = FailureNotice::decide(*event.error,
        {.origin = FailureSituation::Origin::Action, .showsContent = true, .title = std::move(title)});
    // A silent form keeps the overlay change and drops only the toast, so a failed delete still
    // closes the loading overlay.
    if (notice.form == FailureNotice::Form::Silent)
        return {.overlay = overlay};
    return {.overlay = overlay,
        .toast
        = StatusActivityNotice::Toast {.isError = true, .title = notice.title, .description = notice.text}};
}

} // namespace

std::optional<StatusActivityNotice> StatusActivityNotice::of(const StatusActivityEvent& event)
{
    switch (event.activity) {
    case StatusActivity::Posted:
        return news(AppTexts::activityPosted());
    case StatusActivity::PostFailed:
        return trouble(event, AppTexts::activityPostFailed());
    case StatusActivity::Deleting:
        // No toast here: the overlay text alone tells the user a delete is running until
        // DeleteFailed or Deleted hides it.
        return StatusActivityNotice {.overlay = Overlay::Show, .overlayText = AppTexts::activityDeleting()};
    case StatusActivity::DeleteFailed:
        return trouble(event, AppTexts::activityDeleteFailed(), Overlay::Hide);
    case StatusActivity::Deleted:
        return news(AppTexts::activityDeleted(), Overlay::Hide);
    case StatusActivity::Draft:
        return news(AppTexts::activityDraftSaved());
    case StatusActivity::Posting:
        // Posting breaks out of the switch into the nullopt below.
        break;
    }
    return std::nullopt;
}

} // namespace tavlo
