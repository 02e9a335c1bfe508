#pragma once

#include "shell/router/PageContext.h"

class QObject;

namespace tavlo {

class SearchCubit;

// The account's searches the context shares, or, where it shares none, one
// of the page's own, owned by parent.
SearchCubit* searchHolderOf(const PageContext& context, QObject* parent);

} // namespace tavlo
