#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// A post's location: latitude and longitude, kept in the draft status as
// "latitude,longitude", each in its shortest decimal form and always with a
// decimal point, whatever the user's locale writes.
struct ComposeLocation {
    double latitude = 0;
    double longitude = 0;

    QString toText() const;
    // The latitude and longitude with 8 decimals each, joined by ", ".
    QString toDisplayText() const;
    // Only a text of exactly two parts that are both numbers.
    static std::optional<ComposeLocation> fromText(const QString& text);
};

} // namespace tavlo
