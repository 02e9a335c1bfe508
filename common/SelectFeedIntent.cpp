/*
 * Updates a widget configuration when the user picks an account, keeping the source only while its
 * decoded key belongs to that account.
 */
#include "common/SelectFeedIntent.h"

#include "common/OptionKey.h"
#include "common/WidgetOptions.h"
#include "common/WidgetSource.h"

namespace tavlo {

void SelectFeedIntent::chooseAccount(const QString& accountOption)
{
    // The option is stored whole, visible text included; only decoded keys are compared.
    accountId = accountOption;
    const QString account = decodeOptionKey(accountOption);
    const std::optional<WidgetSource> source
        = sourceKey ? parseSourceKey(decodeOptionKey(*sourceKey)) : std::nullopt;
    if (source && source->accountId == account)
        return;
    sourceKey = SourceOptions::publicTimelineItem(account).value;
}

} // namespace tavlo
