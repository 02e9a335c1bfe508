#pragma once

#include "BrowseProvider.h"

#include "common/WidgetInstances.h"

#include <QPoint>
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

    // A new widget with a fresh id, placed a step below and right of the
    // last one placed (at start for the first).
    WidgetInstance add(WidgetFamily family, const SelectFeedIntent& configuration, QPoint start);
    // False when no widget has the id.
    bool remove(const QString& id);
    bool setFamily(const QString& id, WidgetFamily family);
    bool setConfiguration(const QString& id, const SelectFeedIntent& configuration);
    bool setPosition(const QString& id, QPoint position);

    // How far each new widget lands from the one placed before it.
    static constexpr int kCascadeStep = 32;

private:
    template<typename Change> bool change(const QString& id, Change change);

    QString m_path;
};

} // namespace tavlo
