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

WidgetInstance InstanceRegistry::add(WidgetFamily family, const SelectFeedIntent& configuration, QPoint start)
{
    QList<WidgetInstance> placed = instances();
    const QPoint position
        = placed.isEmpty() ? start : placed.last().position + QPoint(kCascadeStep, kCascadeStep);
    const WidgetInstance instance {QUuid::createUuid().toString(QUuid::WithoutBraces),
        widgetFamilyText(family), position, configuration};
    placed.append(instance);
    widgetInstances::write(m_path, placed);
    return instance;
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
