/*
 * Maps each log level to its position, its menu name, its ANSI colour code and its emoji, using
 * one switch over the six levels for each of the last three.
 */
#include "core/log/LogLevel.h"

namespace tavlo {

int logLevelIndex(LogLevel level)
{
    for (std::size_t i = 0; i < allLogLevels.size(); ++i) {
        if (allLogLevels[i] == level)
            return int(i);
    }
    // A value outside the six levels, such as one cast from another number, gets index 0 and so
    // counts as trace for the console's filter.
    return 0;
}

QString logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        return QStringLiteral("TRACE");
    case LogLevel::Debug:
        return QStringLiteral("DEBUG");
    case LogLevel::Info:
        return QStringLiteral("INFO");
    case LogLevel::Warning:
        return QStringLiteral("WARNING");
    case LogLevel::Error:
        return QStringLiteral("ERROR");
    case LogLevel::Fatal:
        return QStringLiteral("FATAL");
    }
    // Reached only for values outside the enumerators, which get an empty name.
    return {};
}

std::optional<int> logLevelColour(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        // AnsiParser::colour has no shade for 244, so trace lines show in the console's default
        // colour even though the printed text carries the code.
        return 244;
    case LogLevel::Debug:
        return std::nullopt;
    case LogLevel::Info:
        return 12;
    case LogLevel::Warning:
        return 208;
    case LogLevel::Error:
        return 196;
    case LogLevel::Fatal:
        return 199;
    }
    return std::nullopt;
}

QString logLevelEmoji(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
        return {};
    case LogLevel::Debug:
        return QStringLiteral("🐛");
    case LogLevel::Info:
        return QStringLiteral("💡");
    case LogLevel::Warning:
        return QStringLiteral("⚠️");
    case LogLevel::Error:
        return QStringLiteral("⛔");
    case LogLevel::Fatal:
        return QStringLiteral("👾");
    }
    return {};
}

} // namespace tavlo
