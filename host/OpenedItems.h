#pragma once

#include <QStringList>

namespace tavlo {

// What the system opened Tavlo with, split the way the application takes it:
// local file paths and link strings, each in the order given.
struct OpenedItems {
    QStringList files;
    QStringList links;

    // file: URLs of absolute paths on this machine become paths; every other
    // absolute URL is a link; anything else is dropped.
    static OpenedItems fromUris(const QStringList& uris);
};

} // namespace tavlo
