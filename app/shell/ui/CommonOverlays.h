#pragma once

#include "shell/ui/FailureNotice.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class QQuickWindow;

namespace tavlo {

class EventStreamService;
class SoundService;

// The shared dialogs and notices of every screen, shown in the window of
// the item that asks: alerts, toasts at the top of the window (each with the
// notification sound), the one loading overlay; and the request to scroll a
// page to its top.
class CommonOverlays : public QObject {
    Q_OBJECT
    // Where links tapped in alerts go (a LinkActivationHandler); the router sets it.
    Q_PROPERTY(QObject* linkHandler READ linkHandler WRITE setLinkHandler NOTIFY linkHandlerChanged)

public:
    CommonOverlays(EventStreamService& events, SoundService& sounds, QObject* parent = nullptr);
    ~CommonOverlays() override;

    // A modal alert: options "title", "actions" (AlertButtonItem objects,
    // which the alert takes as its children), "barrierDismissible" (false),
    // "scrollable" (false). Links in the message close it and go to
    // `linkHandler`. Answers the alert, whose close() ends it and whose
    // closed() says it ended.
    Q_INVOKABLE QObject* showAlert(
        QQuickItem* context, const QString& message, const QVariantMap& options = {});
    // A toast: options "contentType" (SnackBarContentType), "description",
    // "actionText", "onAction" (a function).
    Q_INVOKABLE void showSnackBar(QQuickItem* context, const QString& title, const QVariantMap& options = {});
    // What FailureNotice::decide chose: an error toast, or an alert with an
    // OK button. A silent or inline notice shows nothing here.
    Q_INVOKABLE void showNotice(QQuickItem* context, const tavlo::FailureNotice& notice);
    // A failure that belongs to no page (a page that could not be opened),
    // as FailureNotice::outsidePage decides.
    Q_INVOKABLE void showFailureOutsidePage(QQuickItem* context, const tavlo::Failure& failure);
    // Shows the loading overlay, or gives the one shown new text and
    // actions (AlertButtonItem objects, which it takes as its children); an
    // empty text says "Loading…".
    // Answers the overlay, which also takes new `text` and `actions` and
    // whose dismiss() ends it.
    Q_INVOKABLE QObject* showLoading(
        QQuickItem* context, const QString& text = {}, const QVariantList& actions = {});
    Q_INVOKABLE void hideLoading();
    // Asks the page in the panel (depth, branch), or with depth below 0
    // whichever page listens, to scroll to its top.
    Q_INVOKABLE void scrollPageToTop(int depth = -1, int branch = -1);

    QObject* linkHandler() const { return m_linkHandler; }
    void setLinkHandler(QObject* handler);

signals:
    void linkHandlerChanged();

private:
    QObject* create(QQuickItem* context, const QString& file, QVariantMap properties);

    EventStreamService& m_events;
    SoundService& m_sounds;
    QPointer<QObject> m_linkHandler;
    QPointer<QObject> m_loading;
    QHash<QQuickWindow*, QPointer<QObject>> m_toastStacks;
};

} // namespace tavlo
