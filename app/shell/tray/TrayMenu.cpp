/*
 * Serves a flat dbusmenu: id 0 is the menu and ids 1..n are the entries in order, with entry i at
 * index i − 1. GetLayout, GetGroupProperties and GetProperty all build their answers through
 * propertiesOf. propertiesOf computes labels on each call and trims them to the requested names.
 * Event runs an entry's action on a click. The marshalling operators give the layout's wire shape,
 * whose children are variants that each wrap a nested layout.
 */
#include "shell/tray/TrayMenu.h"

#include <QDBusMetaType>
#include <QGuiApplication>

namespace tavlo {

namespace {
constexpr int kMenuId = 0;
// GetLayout always reports this revision, since the entries are fixed.
constexpr uint kRevision = 1;
} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout)
{
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // The children go out as av. Each child is wrapped in a QDBusVariant so that it holds a nested
    // (ia{sv}av).
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const QVariant& child : layout.children)
        argument << QDBusVariant(child);
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout)
{
    argument.beginStructure();
    // On reading, the children arrive as a plain variant list.
    argument >> layout.id >> layout.properties >> layout.children;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

TrayMenu::TrayMenu(QList<Entry> entries, QObject* parent)
    : QObject(parent)
    , m_entries(std::move(entries))
{
    // Registration happens in the constructor so the types exist before the object is exported.
    registerTypes();
}

void TrayMenu::registerTypes()
{
    qDBusRegisterMetaType<DBusMenuLayout>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
}

QString TrayMenu::textDirection() const
{
    // The direction follows the application's current layout direction each time it is read.
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

uint TrayMenu::GetLayout(
    int parentId, int recursionDepth, const QStringList& propertyNames, DBusMenuLayout& layout)
{
    // Any parentId is echoed back. Its properties are empty unless the id is 0 or an entry.
    layout = {.id = parentId, .properties = propertiesOf(parentId, propertyNames), .children = {}};
    // Only the menu itself has children; a depth of 0 asks for none.
    if (parentId == kMenuId && recursionDepth != 0) {
        // With two entries, the children get ids 1 and 2, and each is asked for the same property
        // names.
        for (int id = 1; id <= m_entries.size(); ++id) {
            layout.children.append(QVariant::fromValue(
                DBusMenuLayout {.id = id, .properties = propertiesOf(id, propertyNames), .children = {}}));
        }
    }
    return kRevision;
}

QList<DBusMenuItemProperties> TrayMenu::GetGroupProperties(
    const QList<int>& ids, const QStringList& propertyNames)
{
    QList<DBusMenuItemProperties> items;
    for (const int id : ids) {
        // Ids outside 0..n are dropped silently, not reported as errors.
        if (id >= kMenuId && id <= m_entries.size())
            items.append({.id = id, .properties = propertiesOf(id, propertyNames)});
    }
    return items;
}

QDBusVariant TrayMenu::GetProperty(int id, const QString& name)
{
    // An unknown id or name yields an invalid QVariant inside the reply.
    return QDBusVariant(propertiesOf(id, {name}).value(name));
}

void TrayMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    // Only clicks count; other event ids and ids outside 1..n are ignored.
    if (eventId != QLatin1String("clicked") || id < 1 || id > m_entries.size())
        return;
    m_entries.at(id - 1).triggered();
}

bool TrayMenu::AboutToShow(int)
{
    // The entries never change while the menu shows.
    return false;
}

QVariantMap TrayMenu::propertiesOf(int id, const QStringList& names) const
{
    QVariantMap properties;
    if (id == kMenuId) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (id >= 1 && id <= m_entries.size()) {
        // An underscore marks the access key in a label; ours have none.
        QString label = m_entries.at(id - 1).label();
        // An underscore is doubled, so "A_B" is shown as "A_B" and not as "AB" with B as the key.
        properties.insert(QStringLiteral("label"), label.replace(QLatin1Char('_'), QStringLiteral("__")));
    }
    // An empty list asks for every property.
    if (names.isEmpty())
        return properties;
    // Requested names that no property matches are simply left out.
    QVariantMap asked;
    for (const QString& name : names) {
        if (properties.contains(name))
            asked.insert(name, properties.value(name));
    }
    return asked;
}

} // namespace tavlo
