#pragma once

#include <QString>

namespace tavlo {

// The application's OAuth consumer pair. The one pair the application uses is
// builtIn(); never log either half.
struct ClientCredentials {
    QString consumerKey;
    QString consumerSecret;

    static ClientCredentials builtIn();
};

} // namespace tavlo
