#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Where a row that slides goes when the user lets go of it, the same rule
// for every such row: past its commit share of the row's width the row's
// swipe action runs; past half of its action pane the pane stays open; else
// it slides back. A row without a pane only commits or slides back.
namespace SwipeRelease {
Q_NAMESPACE
QML_ELEMENT

enum class Outcome { Close, Open, Commit };
Q_ENUM_NS(Outcome)

// swipeFraction, paneExtent and commitFraction are shares of the row's width;
// paneExtent is 0 for a row without a pane.
Outcome at(double swipeFraction, double paneExtent, double commitFraction);

} // namespace SwipeRelease

} // namespace tavlo
