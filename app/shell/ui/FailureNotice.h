#pragma once

#include "core/errors/Failure.h"
#include "shell/ui/FailureSituation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// How a failure reaches the user, decided once for every page: nothing
// (the request was cancelled, or the page is away and keeps what it shows),
// a toast over content that stays valid, an alert for what the user waited
// on, or an inline error where the page would show its content. Pages show
// the toast and the alert through CommonOverlays::showNotice and the inline
// text in place.
struct FailureNotice {
    Q_GADGET
    QML_VALUE_TYPE(failureNotice)
    Q_PROPERTY(tavlo::FailureNotice::Form form MEMBER form)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

public:
    enum class Form { Silent, Toast, Alert, Inline };
    Q_ENUM(Form)

    Form form = Form::Silent;
    QString title;
    // The failure's sentence: the toast's description, the alert's message
    // or the inline text.
    QString text;

    // The notice for a failure on a page in this situation.
    static FailureNotice decide(const Failure& failure, const FailureSituation& situation);
    // The notice for a failure that belongs to no page (a page that could not
    // be opened): a toast over whatever is shown.
    static FailureNotice outsidePage(const Failure& failure, const QString& title);

    bool operator==(const FailureNotice&) const = default;
};

} // namespace tavlo
