#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace tavlo {

// One entry of a menu with its children as com.canonical.dbusmenu lays it
// out: (ia{sv}av).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

// One entry's properties: (ia{sv}).
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);

// A flat menu of plain entries served over com.canonical.dbusmenu, the menu
// a tray icon's host draws for it. Entries are numbered from 1 in order (0
// is the menu itself); their labels are read each time a host asks, so they
// follow the language.
class TrayMenu : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    struct Entry {
        std::function<QString()> label;
        std::function<void()> triggered;
    };

    explicit TrayMenu(QList<Entry> entries, QObject* parent = nullptr);

    // Registers the menu's D-Bus types; once per process is enough.
    static void registerTypes();

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    Q_SCRIPTABLE uint GetLayout(
        int parentId, int recursionDepth, const QStringList& propertyNames, tavlo::DBusMenuLayout& layout);
    Q_SCRIPTABLE QList<tavlo::DBusMenuItemProperties> GetGroupProperties(
        const QList<int>& ids, const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    Q_SCRIPTABLE bool AboutToShow(int id);

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

private:
    QVariantMap propertiesOf(int id, const QStringList& names) const;

    QList<Entry> m_entries;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::DBusMenuLayout)
Q_DECLARE_METATYPE(tavlo::DBusMenuItemProperties)
