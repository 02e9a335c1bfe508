#pragma once

#include "BrowseProvider.h"

#include "common/WidgetInstances.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace tavlo {

// The edits the desktop makes to the placed widgets' registry: each reads
// the file, changes one widget and writes the file whole, so an edit never
// works on a stale copy. A write that fails throws std::runtime_error.
class InstanceRegistry {
public:
    explicit InstanceRegistry(QString path);

    QList<WidgetInstance> instances() const;
    std::optional<WidgetInstance> find(const QString& id) const;

    // A new widget with a fresh id, placed by placeNext on the desktop area.
    WidgetInstance add(WidgetFamily family, const SelectFeedIntent& configuration, const QRect& area);
    // False when no widget has the id.
    bool remove(const QString& id);
    bool setFamily(const QString& id, WidgetFamily family);
    bool setConfiguration(const QString& id, const SelectFeedIntent& configuration);
    bool setPosition(const QString& id, QPoint position);

    // Where a new widget goes: right of the last one placed when it fits in
    // the area, else at the area's left under the lowest one, else (a full
    // desktop) at the area's top left, where the first one went.
    static QPoint placeNext(const QList<WidgetInstance>& placed, WidgetFamily family, const QRect& area);

    // Between the area's edge and the first widget, and between widgets.
    static constexpr int kMargin = 48;
    static constexpr int kGap = 16;

private:
    template<typename Change> bool change(const QString& id, Change change);

    QString m_path;
};

} // namespace tavlo
