/*
 * Runs the desktop side of the widget process. It keeps one WidgetWindow for each registry entry
 * and turns requests from the menu, the edit dialog, the gallery and the bus into registry edits.
 * Each edit writes the registry first. sync then builds or drops windows to match what the
 * registry now holds, and daemon.registryChanged tells the scheduler what changed. Entries the
 * daemon pushes arrive in showEntry and go to the view factory. m_placed and m_editing are both
 * keyed by instance id, and quietly wraps menu actions so that a failed write leaves the windows
 * as they were.
 */
#include "WidgetHost.h"

#include "AddWidgetGallery.h"
#include "ComposeControl.h"
#include "EditWidgetDialog.h"
#include "HostTexts.h"
#include "WidgetBackground.h"
#include "WidgetDaemon.h"
#include "WidgetFamilies.h"
#include "WidgetViewFactory.h"
#include "WidgetWindow.h"

#include "common/DesktopAppearance.h"
#include "common/TavloNames.h"
#include "common/WidgetTexts.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QQuickItem>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace tavlo {

namespace {

// The dialogs, the menu and the gallery follow the desktop's light or dark.
QPalette desktopPalette(bool prefersDark)
{
    // The two-colour QPalette constructor fills in the other roles; the dark palette also
    // overrides the text, base and highlight roles.
    if (!prefersDark)
        return QPalette(QColor(0xef, 0xef, 0xf4), QColor(0xf7, 0xf7, 0xfa));
    QPalette palette(QColor(0x3a, 0x3a, 0x3c), QColor(0x1c, 0x1c, 0x1e));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2c, 0x2c, 0x2e));
    palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    return palette;
}

} // namespace

WidgetHost::WidgetHost(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.daemon, &WidgetDaemon::entryShown, this, &WidgetHost::showEntry);
    connect(
        &m_services.colorScheme, &DesktopAppearance::prefersDarkChanged, this, &WidgetHost::applyColorScheme);
    // Applied once here, so the palette is in place before any window, dialog or menu opens.
    applyColorScheme();
}

WidgetHost::~WidgetHost() = default;

void WidgetHost::showAll()
{
    sync();
}

QString WidgetHost::perform(const WidgetRequest& request)
{
    switch (request.kind) {
    case WidgetRequest::Kind::Add: {
        // add throws before sync when the write fails, so nothing changes on screen and the
        // exception reaches perform's caller.
        const WidgetInstance added
            = m_services.registry.add(request.family, request.configuration, desktopArea());
        // sync runs before registryChanged, so the new id is already in m_placed if the daemon
        // shows an entry for it; showEntry ignores ids it does not know.
        sync();
        m_services.daemon.registryChanged(added.id);
        if (WidgetWindow* shown = window(added.id))
            shown->raise();
        return added.id;
    }
    case WidgetRequest::Kind::Edit:
        edit(request.instanceId);
        break;
    case WidgetRequest::Kind::Remove:
        remove(request.instanceId);
        break;
    case WidgetRequest::Kind::Reload:
        m_services.daemon.reloadAllTimelines();
        break;
    case WidgetRequest::Kind::Compose:
        // A temporary control, pressed once and then dropped.
        ComposeControl(m_services.openUrl).press();
        break;
    }
    return QString();
}

void WidgetHost::resize(const QString& id, WidgetFamily family)
{
    quietly([&] {
        // False for an unknown id, and nothing is redrawn. Otherwise the new family differs from
        // the placed one, so sync resizes the window and rebuilds its view.
        if (!m_services.registry.setFamily(id, family))
            return;
        sync();
        m_services.daemon.registryChanged(id);
    });
}

void WidgetHost::remove(const QString& id)
{
    // No quietly here: a failed write throws to the caller, and the bus turns it into an error
    // reply.
    if (!m_services.registry.remove(id))
        return;
    sync();
    m_services.daemon.registryChanged();
}

void WidgetHost::edit(const QString& id)
{
    const std::optional<WidgetInstance> instance = m_services.registry.find(id);
    if (!instance)
        return;
    // operator[] inserts a null pointer for an id seen for the first time. sync later erases
    // entries whose pointer is null.
    QPointer<EditWidgetDialog>& open = m_editing[id];
    // A dialog just answered is hidden until its deletion comes round.
    if (open && open->isVisible()) {
        // Clears only the minimized bit, so a maximized or fullscreen state is kept.
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return;
    }
    // A parentless dialog, deleted on close; the QPointer in m_editing turns null once it is gone.
    auto* dialog = new EditWidgetDialog(instance->configuration);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    open = dialog;
    connect(dialog, &QDialog::accepted, this, [this, id, dialog] {
        const SelectFeedIntent chosen = dialog->configuration();
        quietly([&] {
            // False when the widget was removed while the dialog was open, and then nothing is
            // redrawn or announced.
            if (!m_services.registry.setConfiguration(id, chosen))
                return;
            const auto it = m_placed.find(id);
            if (it != m_placed.end())
                showView(it->second, m_services.provider.snapshot(chosen, it->second.family));
            m_services.daemon.registryChanged(id);
        });
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

EditWidgetDialog* WidgetHost::editDialog(const QString& id) const
{
    const auto it = m_editing.find(id);
    return it == m_editing.end() ? nullptr : it->second.data();
}

void WidgetHost::openGallery()
{
    // Only one gallery exists at a time. Once a hidden gallery is deleted, the QPointer clears and
    // the next call builds a fresh one in the current colour scheme.
    if (!m_gallery) {
        const auto snapshot = [this](WidgetFamily family) {
            // The previews use a default configuration.
            return m_services.provider.snapshot(SelectFeedIntent {}, family);
        };
        m_gallery = new AddWidgetGallery(m_services.factory, snapshot,
            WidgetBackground::containerColor(m_services.colorScheme.prefersDark()));
        connect(m_gallery, &AddWidgetGallery::chosen, this, [this](WidgetFamily family) {
            // quietly catches a failed write, so the gallery still closes afterwards.
            quietly([&] { perform(WidgetRequest {.kind = WidgetRequest::Kind::Add, .family = family}); });
            m_gallery->close();
        });
        // The gallery is the connection's context object, so the connection ends when the gallery
        // is deleted.
        connect(m_gallery, &QWindow::visibleChanged, m_gallery, [gallery = m_gallery](bool visible) {
            if (!visible)
                gallery->deleteLater();
        });
    }
    // In the middle of the desktop, its left edge kept on it when wider;
    // a desktop without a window manager would leave it in the corner.
    const QRect area = desktopArea();
    const QSize size = m_gallery->size();
    // With an area 1920 wide at x 0 and a gallery 800 wide, the left edge is 560; with a gallery
    // 2000 wide, max keeps it at 0.
    m_gallery->setPosition(area.left() + std::max(0, (area.width() - size.width()) / 2),
        area.top() + std::max(0, (area.height() - size.height()) / 2));
    m_gallery->show();
    m_gallery->raise();
    m_gallery->requestActivate();
}

WidgetWindow* WidgetHost::window(const QString& id) const
{
    const auto it = m_placed.find(id);
    return it == m_placed.end() ? nullptr : it->second.window.get();
}

QQuickItem* WidgetHost::view(const QString& id) const
{
    const auto it = m_placed.find(id);
    return it == m_placed.end() ? nullptr : it->second.view.data();
}

QRect WidgetHost::desktopArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A fixed rectangle stands in when there is no primary screen.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

void WidgetHost::sync()
{
    // Reads the registry once, then for each widget either creates a window or refreshes one whose
    // family changed or whose view is missing.
    const QList<WidgetInstance> instances = m_services.registry.instances();
    QSet<QString> kept;
    for (const WidgetInstance& instance : instances) {
        kept.insert(instance.id);
        // Family text that cannot be read falls back to Medium.
        const WidgetFamily family = widgetFamilyFromText(instance.family).value_or(WidgetFamily::Medium);
        auto it = m_placed.find(instance.id);
        if (it == m_placed.end()) {
            it = m_placed
                     .emplace(instance.id,
                         Placed {
                             std::make_unique<WidgetWindow>(instance.id, m_services.composites), family, {}})
                     .first;
            WidgetWindow* created = it->second.window.get();
            created->background()->setColor(
                WidgetBackground::containerColor(m_services.colorScheme.prefersDark()));
            // The registry's position is used only when the window is created; after that the
            // window moves only by dragging.
            created->setPosition(instance.position);
            const QString id = instance.id;
            connect(created, &WidgetWindow::dragged, this, [this, id](QPoint position) {
                // Each finished drag is written. When the write fails, the window stays where it
                // was dropped while the registry keeps the old place.
                quietly([&] { m_services.registry.setPosition(id, position); });
            });
            connect(created, &WidgetWindow::menuRequested, this,
                [this, id](QPoint position) { openMenu(id, position); });
        } else if (it->second.family == family && it->second.view) {
            // An unchanged widget with a live view is left alone, so a change to another widget
            // does not redraw it.
            continue;
        }
        Placed& placed = it->second;
        placed.family = family;
        // Runs for new windows and for changed families; the view is rebuilt for the new layout.
        placed.window->resize(widgetFamilySize(family));
        showView(placed, m_services.provider.snapshot(instance.configuration, family));
        placed.window->show();
    }
    // Windows whose ids left the registry are destroyed through their unique_ptr.
    std::erase_if(m_placed, [&kept](const auto& placed) { return !kept.contains(placed.first); });
    // A removed widget's dialog has nothing left to edit.
    std::erase_if(m_editing, [&kept](const auto& editing) {
        if (kept.contains(editing.first) && editing.second)
            return false;
        if (editing.second)
            editing.second->close();
        return true;
    });
}

void WidgetHost::showView(Placed& placed, const BrowseEntry& entry)
{
    // The old view is deleted before the factory is checked, so without a factory the window shows
    // its empty card. Deleting a null pointer does nothing.
    delete placed.view.data();
    if (!m_services.factory)
        return;
    QQuickItem* made = m_services.factory->create(placed.window->background(), placed.family, entry);
    if (!made)
        return;
    made->setSize(widgetFamilySize(placed.family));
    placed.view = made;
    // Only views that declare opened(QUrl) are connected. The string-based connect works without
    // knowing the item's type.
    if (made->metaObject()->indexOfSignal("opened(QUrl)") >= 0)
        connect(made, SIGNAL(opened(QUrl)), this, SLOT(openLink(QUrl)));
}

void WidgetHost::showEntry(const QString& id, const BrowseEntry& entry)
{
    const auto it = m_placed.find(id);
    if (it == m_placed.end() || !m_services.factory)
        return;
    // An existing view is updated in place; otherwise a new one is made, for example after the
    // factory earlier returned nothing.
    if (it->second.view)
        m_services.factory->update(it->second.view, entry);
    else
        showView(it->second, entry);
}

void WidgetHost::openMenu(const QString& id, QPoint globalPosition)
{
    const auto it = m_placed.find(id);
    if (it == m_placed.end())
        return;
    const WidgetFamily current = it->second.family;
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(hostTexts::editWidget(), this, [this, id] { edit(id); });
    QMenu* sizes = menu->addMenu(hostTexts::size());
    // The group makes the sizes exclusive, so only one shows as checked. It is parented to the
    // submenu and goes with the menu.
    auto* group = new QActionGroup(sizes);
    for (const WidgetFamily family : widgetFamilies::all()) {
        QAction* action = sizes->addAction(
            widgetFamilies::title(family), this, [this, id, family] { resize(id, family); });
        action->setCheckable(true);
        action->setChecked(family == current);
        group->addAction(action);
    }
    // Wrapped in quietly because a failed remove would otherwise throw out of the menu's handler.
    menu->addAction(hostTexts::remove(), this, [this, id] { quietly([&] { remove(id); }); });
    menu->addSeparator();
    menu->addAction(widgetTexts::composeTitle(), this,
        [this] { perform(WidgetRequest::plain(WidgetRequest::Kind::Compose)); });
    menu->addAction(hostTexts::addWidget(), this, &WidgetHost::openGallery);
    menu->popup(globalPosition);
}

void WidgetHost::openLink(const QUrl& link)
{
    // A view only ever links into Tavlo; anything else is not followed.
    if (link.scheme() == QLatin1String(names::kUrlScheme))
        m_services.openUrl(link);
}

void WidgetHost::applyColorScheme()
{
    const bool dark = m_services.colorScheme.prefersDark();
    // Set for the whole application, so the dialogs, the menu and the gallery follow the scheme.
    QGuiApplication::setPalette(desktopPalette(dark));
    // Only windows that already exist are recoloured here; sync colours new ones when it creates
    // them.
    for (const auto& [id, placed] : m_placed)
        placed.window->background()->setColor(WidgetBackground::containerColor(dark));
}

void WidgetHost::quietly(const std::function<void()>& change)
{
    try {
        // Only std::runtime_error is caught; any other exception passes through.
        change();
    } catch (const std::runtime_error&) {
        // The widget never reports; the registry keeps its last good state.
    }
}

} // namespace tavlo
