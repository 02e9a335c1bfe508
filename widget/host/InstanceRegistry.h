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

    // Where a new widget goes: the first free place in the area, row by row
    // from the top left, each row and column starting a gap after a placed
    // widget, clear of every placed widget by the gap; on a full desktop, a
    // step down and right of the top left for each widget already there.
    static QPoint placeNext(const QList<WidgetInstance>& placed, WidgetFamily family, const QRect& area);

    // Between the area's edge and the first widget, and between widgets.
    static constexpr int kMargin = 48;
    static constexpr int kGap = 16;
    static constexpr int kCascade = 24;

private:
    template<typename Change> bool change(const QString& id, Change change);

    QString m_path;
};

} // namespace tavlo
