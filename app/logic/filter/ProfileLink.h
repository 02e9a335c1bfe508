#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// The link to a user's page on the web host: "https://" + host + "/" + id,
// the id percent-encoded.
QString profileLinkOf(const QString& userId, const QString& webHost);

// The user a link to a profile names: the first segment of its path, when
// the link is an http or https link to the web host, or relative to it.
// None for a link elsewhere or without a path.
std::optional<QString> userIdOfProfileLink(const QString& href, const QString& webHost);

} // namespace tavlo
