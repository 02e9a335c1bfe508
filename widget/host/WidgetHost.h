#pragma once

#include "AddWidgetGallery.h"
#include "BrowseProvider.h"
#include "InstanceRegistry.h"
#include "WidgetRequest.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QQuickItem;

namespace tavlo {

class DesktopAppearance;
class EditWidgetDialog;
class WidgetDaemon;
class WidgetViewFactory;
class WidgetWindow;

// The desktop side of the running widget process: one window per placed
// widget, kept in step with the registry, drawing the entry the scheduler
// shows; the widget's menu, the edit dialog and the gallery, which edit the
// registry. Taps open Tavlo through its URL scheme.
class WidgetHost : public QObject {
    Q_OBJECT

public:
    struct Services {
        InstanceRegistry& registry;
        WidgetDaemon& daemon;
        const BrowseProvider& provider;
        // Nothing: the windows show their empty card.
        WidgetViewFactory* factory;
        const DesktopAppearance& colorScheme;
        // Hands a link to the desktop (QDesktopServices::openUrl in the program).
        std::function<void(const QUrl&)> openUrl;
        // Whether see-through corners are blended (desktopComposites in the
        // program); nothing: always.
        std::function<bool()> composites = {};
    };

    explicit WidgetHost(Services services, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Opens a window for every placed widget.
    void showAll();
    // Carries out a checked request; the new widget's id for Add. Throws
    // std::runtime_error when the registry cannot be written.
    QString perform(const WidgetRequest& request);

    // What the widget's menu does; resize and edit keep what they had when
    // the registry cannot be written, remove throws as perform does.
    void resize(const QString& id, WidgetFamily family);
    void remove(const QString& id);
    // One dialog per widget: asked again, the open one comes to the front.
    void edit(const QString& id);
    void openGallery();

    WidgetWindow* window(const QString& id) const;
    QQuickItem* view(const QString& id) const;
    AddWidgetGallery* gallery() const { return m_gallery; }
    EditWidgetDialog* editDialog(const QString& id) const;

    // Where new widgets go: the primary screen without its panels.
    static QRect desktopArea();

private slots:
    void openLink(const QUrl& link);

private:
    struct Placed {
        std::unique_ptr<WidgetWindow> window;
        WidgetFamily family = WidgetFamily::Medium;
        QPointer<QQuickItem> view;
    };

    void sync();
    void showView(Placed& placed, const BrowseEntry& entry);
    void showEntry(const QString& id, const BrowseEntry& entry);
    void openMenu(const QString& id, QPoint globalPosition);
    void applyColorScheme();
    // A menu's change whose write failed: the widget shows what it had.
    void quietly(const std::function<void()>& change);

    Services m_services;
    std::map<QString, Placed> m_placed;
    std::map<QString, QPointer<EditWidgetDialog>> m_editing;
    QPointer<AddWidgetGallery> m_gallery;
};

} // namespace tavlo
