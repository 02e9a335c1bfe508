#pragma once

#include "common/SelectFeedIntent.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetInstances.h"
#include "common/WidgetSource.h"

#include <QList>

#include <optional>

namespace tavlo {

// The source a widget shows for its configuration; the first rule that gives
// one wins:
// 1. the chosen source, when its key parses (an option value without a
//    hidden key counts by its visible text);
// 2. the chosen account's public timeline (an account the catalog no longer
//    lists is caught where the feed is read);
// 3. the public timeline of the catalog's first account (catalog: what
//    loadCatalog() gives).
// Nothing when none applies. A chosen source of another account than the
// chosen account gives way to rule 2: the account is what the user chose last.
std::optional<WidgetSource> resolveSelection(const SelectFeedIntent& configuration, const Catalog& catalog);

// The sources the placed widgets show, each once, in placing order.
QList<WidgetSource> configuredSources(const QList<WidgetInstance>& instances, const Catalog& catalog);

} // namespace tavlo
