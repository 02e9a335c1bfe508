#pragma once

namespace tavlo {

class PageCatalog;

// Registers every page the application has: its request type, its QML
// component and the factory of its page object. The shell cannot see the
// screens, so they fill the catalog through this one function; start-up
// calls it once.
void registerApplicationPages(PageCatalog& catalog);

} // namespace tavlo
