#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// How much of the bottom of the window the phone tab bar covers, for a page
// whose list must end above it.
class TabBarClearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double height READ height CONSTANT)

public:
    using QObject::QObject;

    static double height();
};

} // namespace tavlo
