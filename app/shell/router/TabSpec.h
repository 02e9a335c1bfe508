#pragma once

#include "data/models/Notification.h"
#include "shell/router/Branch.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqml.h>

namespace tavlo {

// One tab: its icons (names in the shared icon set, outline when not
// selected and filled when selected), the text id of its label and the
// branch it shows.
struct TabSpec {
    Q_GADGET
    QML_VALUE_TYPE(tabSpec)
    Q_PROPERTY(QString outlineIcon MEMBER outlineIcon CONSTANT)
    Q_PROPERTY(QString filledIcon MEMBER filledIcon CONSTANT)
    Q_PROPERTY(QString labelId MEMBER labelId CONSTANT)
    Q_PROPERTY(tavlo::Branch::Index branch MEMBER branch CONSTANT)

public:
    QString outlineIcon;
    QString filledIcon;
    QString labelId;
    Branch::Index branch = Branch::Home;

    bool operator==(const TabSpec&) const = default;
};

// One place of the tab bar: a tab, tabs sharing the place (the bar shows the
// selected one docked and offers the others), or an action (the compose
// button: a tap opens actionLocation, a long press shows the page of
// longPressLocation in a sheet; its tooltip is the text of actionLabelId).
struct TabBarSlot {
    Q_GADGET
    QML_VALUE_TYPE(tabBarSlot)
    Q_PROPERTY(QList<tavlo::TabSpec> tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(bool isAction READ isAction CONSTANT)
    Q_PROPERTY(QString actionIcon MEMBER actionIcon CONSTANT)
    Q_PROPERTY(QString actionLabelId MEMBER actionLabelId CONSTANT)
    Q_PROPERTY(QString actionLocation MEMBER actionLocation CONSTANT)
    Q_PROPERTY(QString longPressLocation MEMBER longPressLocation CONSTANT)

public:
    QList<TabSpec> tabs;
    QString actionIcon;
    QString actionLabelId;
    QString actionLocation;
    QString longPressLocation;

    bool isAction() const { return tabs.isEmpty(); }
    bool operator==(const TabBarSlot&) const = default;
};

TabSpec homeTab();
TabSpec mentionsTab();
TabSpec searchTab();
TabSpec profileTab();
TabSpec messagesTab();

// The tab's unread count: mentions for the mentions tab, direct messages
// for the messages tab, friend requests for my space; 0 for the others.
qint64 unreadCountOf(const TabSpec& tab, const Notification& notification);

// The phone tab bar: home; mentions; compose; search; my space and
// messages sharing the last place.
QList<TabBarSlot> phoneSlots();
// The most alternatives any slot has: tabs beyond the one docked.
int mostAlternatives(const QList<TabBarSlot>& barSlots);

} // namespace tavlo
