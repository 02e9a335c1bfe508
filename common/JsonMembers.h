#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo::jsonMembers {

// Strict reading of optional members: absent and null read as none, a value
// of another type fails (false), which refuses the whole document.
bool readString(const QJsonObject& object, const char* key, std::optional<QString>& out);
bool readNumber(const QJsonObject& object, const char* key, std::optional<double>& out);
bool readObject(const QJsonObject& object, const char* key, std::optional<QJsonObject>& out);

} // namespace tavlo::jsonMembers
