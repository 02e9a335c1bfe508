#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqml.h>

namespace tavlo {

// For QML: whether a window of a size shows the sidebar and panels
// (PanelLayoutDelegate::isMultiPanelMode).
class PanelLayoutRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool isMultiPanelMode(double width, double height);
};

} // namespace tavlo
