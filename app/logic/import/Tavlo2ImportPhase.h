#pragma once

#include <QObject>

namespace tavlo {

namespace Tavlo2ImportPhases {
Q_NAMESPACE

// Where an import of the previous generation's archive stands. Done,
// Warning and Error end it; Warning and Error come with a failure.
enum class Tavlo2ImportPhase { Unpacking, Reading, Importing, Done, Warning, Error };
Q_ENUM_NS(Tavlo2ImportPhase)

} // namespace Tavlo2ImportPhases

using Tavlo2ImportPhases::Tavlo2ImportPhase;

} // namespace tavlo
