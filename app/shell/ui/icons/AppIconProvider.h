#pragma once

#include <QQuickImageProvider>

namespace tavlo {

// The application's own icons, drawn from their SVG files in one colour:
// "image://icon/NAME?color=#rrggbb", at the requested size (24 by default).
class AppIconProvider : public QQuickImageProvider {
public:
    static constexpr const char* providerId = "icon";

    AppIconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The icon NAME tinted `color`; a null image for a name we do not ship.
    static QImage render(const QString& name, const QColor& color, const QSize& size);
};

} // namespace tavlo
