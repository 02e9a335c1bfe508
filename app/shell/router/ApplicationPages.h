#pragma once

namespace tavlo {

class PageCatalog;

// Registers every page the application has, with the state holders their
// routes name. The shell cannot see the screens, so they fill the catalog
// through this one function; start-up calls it once.
void registerApplicationPages(PageCatalog& catalog);

} // namespace tavlo
