/*
 * Builds the drafts page's list model on the context's draft box and images folder, preselecting
 * the page's account and its large avatar. Deletion goes to the account activity, and the rows'
 * posting states follow its state.
 */
#include "screens/drafts/DraftPageObject.h"

#include "logic/activity/AccountActivityCubit.h"

#include <stdexcept>

namespace tavlo {

DraftPageObject::DraftPageObject(const PageContext& context)
    : m_router(context.router)
{
    // Both are checked before the model is built, so a missing one throws before m_drafts is set.
    if (!context.drafts || !context.activity)
        throw std::invalid_argument("the drafts page needs the draft box and the account activity");
    AccountActivityCubit* activity = context.activity;
    m_drafts = new DraftListModel(
        *context.drafts, context.draftImagesFolder,
        // The application's account activity outlives every page.
        [activity](const Draft& draft) { return activity->deleteDraft(draft); }, context.account.uniqueId,
        context.account.profile.profileImageUrlLarge.value_or(QString()), this);
    // The activities are set once now and again on each stateChanged. m_drafts is the connection's
    // context, so the connection ends with the model.
    m_drafts->setActivities(activity->state().statusActivities);
    connect(activity, &AccountActivityCubit::stateChanged, m_drafts,
        [drafts = m_drafts, activity] { drafts->setActivities(activity->state().statusActivities); });
}

DraftPageObject::~DraftPageObject() = default;

} // namespace tavlo
