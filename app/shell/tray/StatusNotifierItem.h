#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>

namespace tavlo {

// One size of the item's icon: (iiay), ARGB32 pixels in network byte order.
struct StatusNotifierIconPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierIconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierIconPixmap& pixmap);

// Tavlo's item in the desktop's tray (org.kde.StatusNotifierItem): its name,
// its icon by name and in pixels (a build that is not installed has no
// icon in the theme), and the path of its menu. A click on the icon activates it.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QList<tavlo::StatusNotifierIconPixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)

public:
    StatusNotifierItem(QDBusObjectPath menu, QObject* parent = nullptr);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    QString iconName() const;
    QList<StatusNotifierIconPixmap> iconPixmap() const { return m_pixmaps; }
    QDBusObjectPath menu() const { return m_menu; }
    bool itemIsMenu() const { return false; }

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

signals:
    void activated();

private:
    QDBusObjectPath m_menu;
    QList<StatusNotifierIconPixmap> m_pixmaps;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::StatusNotifierIconPixmap)
