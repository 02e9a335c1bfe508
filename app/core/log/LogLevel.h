#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tavlo {

// The six levels of the logger, with the numeric values that order them.
enum class LogLevel {
    Trace = 1000,
    Debug = 2000,
    Info = 3000,
    Warning = 4000,
    Error = 5000,
    Fatal = 6000,
};

inline constexpr std::array<LogLevel, 6> allLogLevels {
    LogLevel::Trace,
    LogLevel::Debug,
    LogLevel::Info,
    LogLevel::Warning,
    LogLevel::Error,
    LogLevel::Fatal,
};

// Position of a level in allLogLevels: what the console's level filter compares.
int logLevelIndex(LogLevel level);
// "TRACE", "DEBUG", ... as the console's level menu shows them.
QString logLevelName(LogLevel level);
// The 256-colour ANSI code a level's lines are drawn in; debug has none.
std::optional<int> logLevelColour(LogLevel level);
// The emoji in front of a level's message lines; trace has none.
QString logLevelEmoji(LogLevel level);

} // namespace tavlo
