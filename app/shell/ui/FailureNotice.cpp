#include "shell/ui/FailureNotice.h"

namespace tavlo {

namespace {

using Form = FailureNotice::Form;
using Origin = FailureSituation::Origin;

Form formFor(const FailureSituation& situation)
{
    switch (situation.origin) {
    case Origin::Refresh:
        if (!situation.showsContent)
            return Form::Inline;
        // The content stays; the next refresh tries again.
        return situation.onScreen ? Form::Toast : Form::Silent;
    case Origin::Paging:
        return Form::Inline;
    case Origin::Action:
        return Form::Toast;
    case Origin::WaitedAction:
        return Form::Alert;
    }
    return Form::Toast;
}

} // namespace

FailureNotice FailureNotice::decide(const Failure& failure, const FailureSituation& situation)
{
    // A cancelled request was given up by the user or by a page that closed.
    if (failure.wasCancelled())
        return {};
    const Form form = formFor(situation);
    if (form == Form::Silent)
        return {};
    return {.form = form, .title = situation.title, .text = failure.message};
}

FailureNotice FailureNotice::outsidePage(const Failure& failure, const QString& title)
{
    return decide(failure, {.origin = Origin::Action, .showsContent = true, .title = title});
}

} // namespace tavlo
