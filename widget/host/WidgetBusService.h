#pragma once

#include "WidgetRequest.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <functional>

namespace tavlo {

// What the running widget process offers a second start on the session bus:
// reloads and the desktop's own requests, each checked again here against the
// option lists and the registry, whatever the asker checked. No method takes
// a path.
class WidgetBusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "me.orvane.FlutterTavlo.Widget")

public:
    // Carries out a checked request; answers the new widget's id for Add.
    using Perform = std::function<QString(const WidgetRequest&)>;
    using Placed = std::function<QList<WidgetInstance>()>;

    WidgetBusService(Perform perform, Placed placed, QObject* parent = nullptr);

    // Offers the methods at the widget's object path. False when the path is
    // taken or there is no bus.
    bool publish(QDBusConnection bus);

public slots:
    Q_SCRIPTABLE QString Add(const QString& family, const QString& account, const QString& source);
    Q_SCRIPTABLE void Edit(const QString& id);
    Q_SCRIPTABLE void Remove(const QString& id);
    Q_SCRIPTABLE void Reload();
    Q_SCRIPTABLE void Compose();

private:
    QString carryOut(const std::optional<WidgetRequest>& request, const QString& error);

    Perform m_perform;
    Placed m_placed;
};

// Whether a widget process holds the widget's bus name.
bool widgetProcessRuns(QDBusConnection bus);
// Hands a checked request to the running widget process and waits for its
// answer: the new id for Add, "" for the others; nothing, with error set,
// when it refused or did not answer.
std::optional<QString> forwardRequest(QDBusConnection bus, const WidgetRequest& request, QString* error);

} // namespace tavlo
