#include "logic/compose/ComposeLocation.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace tavlo {
namespace {

// QString::number writes in the C locale: a point, never a comma.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> coordinate(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString ComposeLocation::toText() const
{
    return shortest(latitude) + QLatin1Char(',') + shortest(longitude);
}

QString ComposeLocation::toDisplayText() const
{
    return QString::number(latitude, 'f', 8) + QStringLiteral(", ") + QString::number(longitude, 'f', 8);
}

std::optional<ComposeLocation> ComposeLocation::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> latitude = coordinate(parts.at(0));
    const std::optional<double> longitude = coordinate(parts.at(1));
    if (!latitude || !longitude)
        return std::nullopt;
    return ComposeLocation {*latitude, *longitude};
}

} // namespace tavlo
