#pragma once

#include <QString>

// Writes into folder the fake service's routes with a home timeline of
// busyHomeStatuses statuses, each with a photo of its own (the fake draws a
// different picture for every address), so a stored home start shows a full
// screen of pictures. False when the fixtures could not be read or written.
inline constexpr int busyHomeStatuses = 60;
bool writeBusyHomeFixtures(const QString& folder);
