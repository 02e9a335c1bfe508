#pragma once

#include "common/SelectFeedIntent.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace tavlo {

// One widget placed on the desktop: its id, size family ("small", "medium",
// "large", "extra-large", "extra-large-portrait"), position and the two
// option values chosen for it.
struct WidgetInstance {
    QString id;
    QString family;
    QPoint position;
    SelectFeedIntent configuration;

    bool operator==(const WidgetInstance&) const = default;
};

// The placed widgets, in "$XDG_CONFIG_HOME/TavloWidget/instances.json" (0600,
// replaced whole): {"instances": [{"id", "family", "x", "y", "account",
// "source"}]}, "account" and "source" absent until chosen.
namespace widgetInstances {

QString defaultPath();

QByteArray toJson(const QList<WidgetInstance>& instances);
// None unless every instance has a text id and family, integer x and y, and
// text or absent choices.
std::optional<QList<WidgetInstance>> fromJson(const QByteArray& text);

// No file reads as no instances; an unreadable one as none too, so a
// damaged registry shows no widgets rather than stopping the program.
QList<WidgetInstance> read(const QString& path);
// Throws std::runtime_error.
void write(const QString& path, const QList<WidgetInstance>& instances);

} // namespace widgetInstances

} // namespace tavlo
