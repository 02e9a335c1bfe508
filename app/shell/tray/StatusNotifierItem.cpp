/*
 * Describes the tray item and its icon for D-Bus. It renders the bundled logo at each panel size
 * into ARGB32 pixmaps and marshals each one as (iiay). It answers the item's fixed strings and
 * turns a primary click into the activated signal. The constructor registers the pixmap types
 * before the item can be exported.
 */
#include "shell/tray/StatusNotifierItem.h"

#include "common/TavloNames.h"

#include <QDBusMetaType>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <array>

namespace tavlo {

namespace {

constexpr auto kLogo = ":/logo/me.orvane.FlutterTavlo.svg";
// What panels draw, from a small panel to a large one.
constexpr std::array kIconSizes {22, 32, 48};

StatusNotifierIconPixmap pixmapOfLogo(int size)
{
    // The logo is read from the Qt resource system and scaled while decoding, not after.
    QImageReader reader(QString::fromLatin1(kLogo));
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    // A logo that fails to load gives an empty pixmap, and the constructor skips it.
    if (image.isNull())
        return {};
    StatusNotifierIconPixmap pixmap {.width = image.width(), .height = image.height(), .pixels = {}};
    // There are four bytes per pixel, so the 22 px size needs 22 · 22 · 4 = 1936 bytes.
    pixmap.pixels.resize(qsizetype(image.width()) * image.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.pixels.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4)
            qToBigEndian<quint32>(line[x], out);
    }
    return pixmap;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierIconPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierIconPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

StatusNotifierItem::StatusNotifierItem(QDBusObjectPath menu, QObject* parent)
    : QObject(parent)
    , m_menu(std::move(menu))
{
    // Registration is needed before the IconPixmap property can be marshalled.
    qDBusRegisterMetaType<StatusNotifierIconPixmap>();
    qDBusRegisterMetaType<QList<StatusNotifierIconPixmap>>();
    // Sizes that fail are left out, so the list may hold fewer than three pixmaps, or none.
    for (const int size : kIconSizes) {
        StatusNotifierIconPixmap pixmap = pixmapOfLogo(size);
        if (!pixmap.pixels.isEmpty())
            m_pixmaps.append(std::move(pixmap));
    }
}

QString StatusNotifierItem::id() const
{
    return QString::fromLatin1(names::kApplicationId);
}

QString StatusNotifierItem::title() const
{
    return QString::fromLatin1(names::kApplication);
}

QString StatusNotifierItem::iconName() const
{
    // The icon is named after the application id.
    return QString::fromLatin1(names::kApplicationId);
}

void StatusNotifierItem::Activate(int, int)
{
    emit activated();
}

// Middle clicks do nothing.
void StatusNotifierItem::SecondaryActivate(int, int)
{
}

// The host draws the menu from its path; there is no menu of our own to pop up.
void StatusNotifierItem::ContextMenu(int, int)
{
}

// Scrolling over the icon is ignored.
void StatusNotifierItem::Scroll(int, const QString&)
{
}

} // namespace tavlo
