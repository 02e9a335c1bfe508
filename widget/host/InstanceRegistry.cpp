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
    const QPoint first = area.topLeft() + QPoint(kMargin, kMargin);
    if (placed.isEmpty())
        return first;
    const auto sizeOf = [](const WidgetInstance& instance) {
        return widgetFamilySize(widgetFamilyFromText(instance.family).value_or(WidgetFamily::Medium));
    };
    const QSize size = widgetFamilySize(family);
    const WidgetInstance& last = placed.last();
    const QPoint beside = last.position + QPoint(sizeOf(last).width() + kGap, 0);
    if (beside.x() + size.width() <= area.right() + 1)
        return beside;
    int bottom = area.top();
    for (const WidgetInstance& instance : placed)
        bottom = std::max(bottom, instance.position.y() + sizeOf(instance).height());
    const QPoint below(first.x(), bottom + kGap);
    if (below.y() + size.height() <= area.bottom() + 1)
        return below;
    return first;
}

bool InstanceRegistry::remove(const QString& id)
{
    QList<WidgetInstance> placed = instances();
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
    change(*it);
    widgetInstances::write(m_path, placed);
    return true;
}

} // namespace tavlo
