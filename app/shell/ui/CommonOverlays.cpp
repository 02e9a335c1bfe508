/*
 * Opens QML dialogs (alerts, toasts, a loading overlay) under the window of the item that asks,
 * and fires scroll-to-top events. create is the common path: it needs the item's QML engine and
 * window, places the object under the window's content item, and hands it to JavaScript ownership.
 * Alerts and overlays adopt the button objects passed in their actions. Toasts go to one stack per
 * window, and a stack that is destroyed is created again on the next toast. A single loading
 * overlay is reused until hideLoading dismisses it.
 */
#include "shell/ui/CommonOverlays.h"

#include "core/l10n/AppTexts.h"
#include "data/events/EventStreamService.h"
#include "shell/sound/SoundService.h"
#include "shell/ui/dialogs/AlertButtonItem.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>

namespace tavlo {

namespace {

// File names such as CommonAlert.qml are appended to this folder.
const QString componentFolder = QStringLiteral("qrc:/qt/qml/Tavlo/shell/ui/dialogs/");

// Scrolling to the top takes 300 ms and eases out.
constexpr std::chrono::milliseconds scrollDuration {300};

// A button serves the one alert or overlay that shows it and goes with it.
void adoptButtons(QObject* owner, const QVariant& actions)
{
    // With no owner the buttons keep their current parent; showNotice uses that to spot an alert
    // that was never made.
    if (!owner)
        return;
    const QVariantList buttons = actions.toList();
    // Entries that are not AlertButtonItem objects are left alone.
    for (const QVariant& button : buttons)
        if (auto* item = qobject_cast<AlertButtonItem*>(button.value<QObject*>()))
            item->setParent(owner);
}

} // namespace

CommonOverlays::CommonOverlays(EventStreamService& events, SoundService& sounds, QObject* parent)
    : QObject(parent)
    , m_events(events)
    , m_sounds(sounds)
{
}

CommonOverlays::~CommonOverlays() = default;

void CommonOverlays::setLinkHandler(QObject* handler)
{
    // Setting the same handler again emits nothing.
    if (m_linkHandler == handler)
        return;
    m_linkHandler = handler;
    emit linkHandlerChanged();
}

QObject* CommonOverlays::create(QQuickItem* context, const QString& file, QVariantMap properties)
{
    // A null context has no engine, so it takes the warning path below.
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    if (!engine || !context->window()) {
        qWarning("A dialog was asked for by an item outside a window");
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(componentFolder + file));
    // properties is a copy, so adding the visual parent leaves the caller's map untouched.
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(context->window()->contentItem()));
    // The object is created in the asking item's context so it sees that item's context
    // properties.
    QObject* object = component.createWithInitialProperties(properties, qmlContext(context));
    if (!object) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // It destroys itself once closed; until then the window holds it, so the
    // collector does not take a popup that nothing in JavaScript refers to
    // while it shows (its visual parent does not keep it).
    object->setParent(context->window()->contentItem());
    QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
    return object;
}

QObject* CommonOverlays::showAlert(QQuickItem* context, const QString& message, const QVariantMap& options)
{
    QVariantMap properties = options;
    properties.insert(QStringLiteral("message"), message);
    // The current handler is passed as it is and may be null.
    properties.insert(QStringLiteral("linkHandler"), QVariant::fromValue(m_linkHandler.data()));
    QObject* alert = create(context, QStringLiteral("CommonAlert.qml"), properties);
    adoptButtons(alert, options.value(QStringLiteral("actions")));
    return alert;
}

void CommonOverlays::showNotice(QQuickItem* context, const FailureNotice& notice)
{
    // Silent and Inline notices show nothing here.
    switch (notice.form) {
    case FailureNotice::Form::Toast:
        // Without a title the failure's sentence is the toast's only line.
        if (notice.title.isEmpty())
            showSnackBar(context, notice.text, {{QStringLiteral("contentType"), SnackBarContentType::Error}});
        else
            showSnackBar(context, notice.title,
                {{QStringLiteral("contentType"), SnackBarContentType::Error},
                    {QStringLiteral("description"), notice.text}});
        break;
    case FailureNotice::Form::Alert: {
        // ok is parented to this first, so if no alert adopts it the check below still finds it.
        auto* ok = new AlertButtonItem(AppTexts::commonOk(), AlertButtonType::Normal, this);
        showAlert(context, notice.text,
            {{QStringLiteral("title"), notice.title},
                {QStringLiteral("actions"), QVariantList {QVariant::fromValue<QObject*>(ok)}}});
        // No alert to take it: the window is gone.
        if (ok->parent() == this)
            delete ok;
        break;
    }
    case FailureNotice::Form::Silent:
    case FailureNotice::Form::Inline:
        break;
    }
}

void CommonOverlays::showFailureOutsidePage(QQuickItem* context, const Failure& failure)
{
    showNotice(context, FailureNotice::outsidePage(failure, {}));
}

void CommonOverlays::showSnackBar(QQuickItem* context, const QString& title, const QVariantMap& options)
{
    if (!context || !context->window())
        return;
    // The stack is a QPointer stored per window. A stack that was destroyed reads as null, and a
    // new one is created for it.
    QPointer<QObject>& stack = m_toastStacks[context->window()];
    if (!stack)
        stack = create(context, QStringLiteral("ToastStack.qml"), {});
    if (!stack)
        return;
    QVariantMap toast = options;
    toast.insert(QStringLiteral("title"), title);
    // A missing contentType reads as 0 and is taken as the enum value 0; the toast's duration
    // follows from that kind.
    const auto kind = SnackBarContentType::Type(options.value(QStringLiteral("contentType")).toInt());
    toast.insert(QStringLiteral("duration"), SnackBarContentType::durationMilliseconds(kind));
    // The toast is handed to the stack's QML show function as one map.
    QMetaObject::invokeMethod(stack, "show", Q_ARG(QVariant, QVariant(toast)));
    // The notification sound plays for each toast sent to a stack.
    m_sounds.playNotification();
}

QObject* CommonOverlays::showLoading(QQuickItem* context, const QString& text, const QVariantList& actions)
{
    // A second request updates the overlay that is showing instead of opening another.
    if (m_loading) {
        m_loading->setProperty("text", text);
        m_loading->setProperty("actions", actions);
    } else {
        m_loading = create(context, QStringLiteral("LoadingOverlay.qml"),
            {{QStringLiteral("text"), text}, {QStringLiteral("actions"), actions}});
    }
    // Buttons from each call are adopted, so earlier ones stay with the overlay until it goes.
    adoptButtons(m_loading, actions);
    return m_loading;
}

void CommonOverlays::hideLoading()
{
    if (m_loading)
        QMetaObject::invokeMethod(m_loading, "dismiss");
    // The reference is dropped even if dismiss was not delivered, so the next showLoading creates
    // a fresh overlay.
    m_loading.clear();
}

void CommonOverlays::scrollPageToTop(int depth, int branch)
{
    ScrollToTopEvent event;
    event.duration = scrollDuration;
    event.curve = ScrollToTopEvent::cubic(0, 0, 0.58, 1);
    // A negative depth leaves panel unset.
    if (depth >= 0)
        event.panel = ScrollToTopEvent::Panel {depth, branch};
    m_events.fireEvent(event);
}

} // namespace tavlo
