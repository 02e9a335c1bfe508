#include "shell/tabs/StatusActivityNotice.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

namespace {

QString failureSentence(const StatusActivityEvent& event)
{
    return event.error ? event.error->message : QString();
}

StatusActivityNotice news(
    QString title, StatusActivityNotice::Overlay overlay = StatusActivityNotice::Overlay::Untouched)
{
    return {.overlay = overlay, .toast = StatusActivityNotice::Toast {.title = std::move(title)}};
}

StatusActivityNotice trouble(QString title, QString description,
    StatusActivityNotice::Overlay overlay = StatusActivityNotice::Overlay::Untouched)
{
    return {.overlay = overlay,
        .toast = StatusActivityNotice::Toast {
            .isError = true, .title = std::move(title), .description = std::move(description)}};
}

} // namespace

std::optional<StatusActivityNotice> StatusActivityNotice::of(const StatusActivityEvent& event)
{
    switch (event.activity) {
    case StatusActivity::Posted:
        return news(AppTexts::activityPosted());
    case StatusActivity::PostFailed:
        return trouble(AppTexts::activityPostFailed(), failureSentence(event));
    case StatusActivity::Deleting:
        return StatusActivityNotice {.overlay = Overlay::Show, .overlayText = AppTexts::activityDeleting()};
    case StatusActivity::DeleteFailed:
        return trouble(AppTexts::activityDeleteFailed(), failureSentence(event), Overlay::Hide);
    case StatusActivity::Deleted:
        return news(AppTexts::activityDeleted(), Overlay::Hide);
    case StatusActivity::Draft:
        return news(AppTexts::activityDraftSaved());
    case StatusActivity::Posting:
        break;
    }
    return std::nullopt;
}

} // namespace tavlo
