/*
 * Keeps the placed widgets in the instance file at m_path, reading it again on every call and
 * holding no list in memory. Each change reads the whole list, alters it and writes all of it
 * back. New widgets get a random UUID and a place found by placeNext. Edits go through change,
 * which returns false for an unknown id and then writes nothing.
 */
#include "InstanceRegistry.h"

#include "WidgetFamilies.h"

#include <QUuid>

#include <algorithm>

namespace tavlo {

InstanceRegistry::InstanceRegistry(QString path)
    : m_path(std::move(path))
{
}

QList<WidgetInstance> InstanceRegistry::instances() const
{
    return widgetInstances::read(m_path);
}

std::optional<WidgetInstance> InstanceRegistry::find(const QString& id) const
{
    for (const WidgetInstance& instance : instances()) {
        if (instance.id == id)
            return instance;
    }
    return std::nullopt;
}

WidgetInstance InstanceRegistry::add(
    WidgetFamily family, const SelectFeedIntent& configuration, const QRect& area)
{
    QList<WidgetInstance> placed = instances();
    const WidgetInstance instance {QUuid::createUuid().toString(QUuid::WithoutBraces),
        widgetFamilyText(family), placeNext(placed, family, area), configuration};
    placed.append(instance);
    widgetInstances::write(m_path, placed);
    return instance;
}

QPoint InstanceRegistry::placeNext(
    const QList<WidgetInstance>& placed, WidgetFamily family, const QRect& area)
{
    // The candidates are the inset top-left corner plus, for each placed widget, the spot one gap
    // past its right edge and the spot one gap below it. Every row and column pair is tried in
    // turn.
    const QPoint first = area.topLeft() + QPoint(kMargin, kMargin);
    const QSize size = widgetFamilySize(family);
    // Each placed widget with the gap kept free around it.
    QList<QRect> taken;
    QList<int> columns {first.x()};
    QList<int> rows {first.y()};
    for (const WidgetInstance& instance : placed) {
        const QRect rect(instance.position,
            widgetFamilySize(widgetFamilyFromText(instance.family).value_or(WidgetFamily::Medium)));
        // Each rect grows by kGap-1 on every side. If kGap were 10, a widget spanning x 0 to 99
        // blocks up to 108, and its column candidate is 99+1+10 = 110.
        taken.append(rect.adjusted(-(kGap - 1), -(kGap - 1), kGap - 1, kGap - 1));
        columns.append(rect.right() + 1 + kGap);
        rows.append(rect.bottom() + 1 + kGap);
    }
    // Sorted so the first free spot found is the top-most, then left-most, candidate.
    std::sort(columns.begin(), columns.end());
    std::sort(rows.begin(), rows.end());
    const auto isFree = [&](QPoint position) {
        const QRect rect(position, size);
        // A spot must lie wholly inside area and clear every grown rect.
        return area.contains(rect) && std::none_of(taken.begin(), taken.end(), [&rect](const QRect& other) {
            return other.intersects(rect);
        });
    };
    for (const int y : rows) {
        for (const int x : columns) {
            if (isFree(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    // A full desktop: down and to the right of the first place, past every
    // widget already standing exactly there, so the new one shows its edge.
    QPoint cascaded = first;
    // Each step moves kCascade on both axes and stops at the first position no widget holds
    // exactly. The area is not checked here.
    while (std::any_of(placed.begin(), placed.end(),
        [&cascaded](const WidgetInstance& instance) { return instance.position == cascaded; }))
        cascaded += QPoint(kCascade, kCascade);
    return cascaded;
}

bool InstanceRegistry::remove(const QString& id)
{
    QList<WidgetInstance> placed = instances();
    // remove_if drops every entry with the id, so duplicates go too; nothing is written when none
    // matched.
    const auto removed = std::remove_if(
        placed.begin(), placed.end(), [&id](const WidgetInstance& instance) { return instance.id == id; });
    if (removed == placed.end())
        return false;
    placed.erase(removed, placed.end());
    widgetInstances::write(m_path, placed);
    return true;
}

bool InstanceRegistry::setFamily(const QString& id, WidgetFamily family)
{
    return change(id, [family](WidgetInstance& instance) { instance.family = widgetFamilyText(family); });
}

bool InstanceRegistry::setConfiguration(const QString& id, const SelectFeedIntent& configuration)
{
    return change(id, [&configuration](WidgetInstance& instance) { instance.configuration = configuration; });
}

bool InstanceRegistry::setPosition(const QString& id, QPoint position)
{
    return change(id, [position](WidgetInstance& instance) { instance.position = position; });
}

template<typename Change> bool InstanceRegistry::change(const QString& id, Change change)
{
    QList<WidgetInstance> placed = instances();
    const auto it = std::find_if(
        placed.begin(), placed.end(), [&id](const WidgetInstance& instance) { return instance.id == id; });
    if (it == placed.end())
        return false;
    // Only the first entry with the id is changed.
    change(*it);
    widgetInstances::write(m_path, placed);
    return true;
}

} // namespace tavlo
