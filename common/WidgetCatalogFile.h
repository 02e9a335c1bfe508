#pragma once

#include "common/WidgetCatalog.h"

#include <QUrl>

#include <optional>

namespace tavlo {

// The container's "home_widget" folder, where Tavlo writes "catalog.json", or
// nothing when there is no container. The folder is not created here.
std::optional<QUrl> catalogDirectoryURL();

// The catalog Tavlo last wrote, or nothing when there is no container, no
// file, or none this version may read.
std::optional<Catalog> readCatalog();

// The catalog Tavlo last wrote, read afresh on every call: the widget's
// option lists and defaults must follow accounts added or removed meanwhile.
// Any trouble (no container, no file, bad JSON, a missing or mistyped member,
// a newer version) quietly gives defaultCatalog(), which shows as no accounts.
Catalog loadCatalog();

} // namespace tavlo
