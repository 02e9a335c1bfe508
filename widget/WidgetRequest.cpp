/*
 * Builds WidgetRequest values only after checking them against the option lists as they are now.
 * refuse stores the reason in error when one is given and yields nothing. offered maps a given key
 * to the exact value the list stores. add checks size, then account, then source, because the
 * source list is built from the account already chosen.
 */
#include "WidgetRequest.h"

#include "common/OptionKey.h"
#include "common/WidgetOptions.h"
#include "common/WidgetSource.h"

#include <algorithm>

namespace tavlo {

namespace {

std::optional<WidgetRequest> refuse(const QString& reason, QString* error)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// The stored value of the choice whose hidden key is the given one (a bare
// key or an option value), as the list offers it.
std::optional<QString> offered(const QList<OptionSection>& sections, const QString& given)
{
    // Both sides are decoded, so a bare key and an option value wrapping the same key match. The
    // first match in section order wins, and its stored form is returned rather than the given
    // text.
    const QString key = decodeOptionKey(given);
    for (const OptionSection& section : sections) {
        for (const OptionItem& item : section.items) {
            if (decodeOptionKey(item.value) == key)
                return item.value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<WidgetRequest> WidgetRequest::add(
    const QString& family, const QString& account, const QString& source, QString* error)
{
    WidgetRequest request {.kind = Kind::Add};
    const std::optional<WidgetFamily> size = widgetFamilyFromText(family);
    if (!size)
        return refuse(QStringLiteral("Unknown size: %1 (give small, medium, large, extra-large or "
                                     "extra-large-portrait).")
                          .arg(family),
            error);
    request.family = *size;

    QString accountGiven = account;
    // A source given without an account names its own account in its key. That account is checked
    // and chosen before the source list is asked.
    if (accountGiven.isEmpty() && !source.isEmpty()) {
        const std::optional<WidgetSource> parsed = parseSourceKey(decodeOptionKey(source));
        // A source key that does not parse is refused before any list is read.
        if (!parsed)
            return refuse(QStringLiteral("Not a source of Tavlo's accounts: %1").arg(source), error);
        accountGiven = parsed->accountId;
    }
    if (!accountGiven.isEmpty()) {
        const std::optional<QString> chosen = offered(AccountOptions::results(), accountGiven);
        if (!chosen)
            return refuse(QStringLiteral("Not one of Tavlo's accounts: %1").arg(accountGiven), error);
        request.configuration.accountId = *chosen;
    }
    // Checked only after the account is set, since the source list comes from
    // request.configuration as it stands at this point.
    if (!source.isEmpty()) {
        const std::optional<QString> chosen
            = offered(SourceOptions {.configuration = request.configuration}.results(), source);
        if (!chosen)
            return refuse(QStringLiteral("Not a source of that account: %1").arg(source), error);
        request.configuration.sourceKey = *chosen;
    }
    return request;
}

std::optional<WidgetRequest> WidgetRequest::onInstance(
    Kind kind, const QString& instanceId, const QList<WidgetInstance>& placed, QString* error)
{
    // Only membership is checked here; kind is taken as given, so the caller decides between Edit
    // and Remove.
    const bool known = std::any_of(placed.cbegin(), placed.cend(),
        [&instanceId](const WidgetInstance& instance) { return instance.id == instanceId; });
    if (!known)
        return refuse(QStringLiteral("No placed widget has the id %1.").arg(instanceId), error);
    return WidgetRequest {.kind = kind, .instanceId = instanceId};
}

} // namespace tavlo
