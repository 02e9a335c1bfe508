/*
 * Prefers the search holder returned by the context's function; with no function, or a null
 * result, it makes one parented to parent.
 */
#include "screens/search/SearchHolder.h"

#include "logic/search/SearchCubit.h"

namespace tavlo {

SearchCubit* searchHolderOf(const PageContext& context, QObject* parent)
{
    if (context.search) {
        if (SearchCubit* shared = context.search())
            return shared;
    }
    return new SearchCubit(context.repository, context.storage, context.savedSearchesChanged, parent);
}

} // namespace tavlo
