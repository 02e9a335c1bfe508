/*
 * Registers with the page catalog one factory per holder name, each building its holder from a
 * HolderSpec's named arguments and the page's context. text reads an argument as a string, empty
 * when absent; typed gives a value only when the stored type is exactly the one asked for. Compose
 * and search need more than one step and have their own functions; the other factories are
 * lambdas.
 */
#include "shell/router/SmallHolders.h"

#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "logic/compose/ComposeCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/search/SearchCubit.h"
#include "logic/userlist/UserListKinds.h"
#include "shell/router/PageCatalog.h"

namespace tavlo {
namespace {

QString text(const HolderSpec& spec, const char* name)
{
    // A missing argument is an invalid QVariant whose string is empty, so a holder such as
    // ProfileCubit gets an empty user id instead of a failure.
    return spec.arguments.value(QLatin1String(name)).toString();
}

// The argument when it holds a T; none otherwise.
template<class T> std::optional<T> typed(const HolderSpec& spec, const char* name)
{
    const QVariant value = spec.arguments.value(QLatin1String(name));
    // The types are compared exactly, so a string stored where a Draft is asked for gives none
    // rather than a conversion.
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

std::unique_ptr<QObject> compose(const HolderSpec& spec, const PageContext& context)
{
    // Each optional argument may be missing: draft, replyTo and repostTarget become none, media an
    // empty list, text empty and fullRepostText false.
    return std::make_unique<ComposeCubit>(typed<Draft>(spec, "draft"),
        spec.arguments.value(QStringLiteral("fullRepostText")).toBool(), typed<Status>(spec, "replyTo"),
        text(spec, "text"), typed<QList<DroppedMedia>>(spec, "media").value_or(QList<DroppedMedia>()),
        typed<Status>(spec, "repostTarget"), context.account);
}

std::unique_ptr<QObject> search(const HolderSpec& spec, const PageContext& context)
{
    auto holder
        = std::make_unique<SearchCubit>(context.repository, context.storage, context.savedSearchesChanged);
    // The saved searches are fetched only on request; a missing flag reads as false.
    if (spec.arguments.value(QStringLiteral("fetchSavedSearches")).toBool())
        holder->fetch();
    return holder;
}

} // namespace

// Each name is registered once here; the lambdas capture nothing, so every call builds a new
// holder from its own spec and context.
void registerSmallHolders(PageCatalog& catalog)
{
    catalog.registerHolder(
        QStringLiteral("ProfileCubit"), [](const HolderSpec& spec, const PageContext& context) {
            return std::make_unique<ProfileCubit>(text(spec, "userId"), context.repository, context.storage,
                typed<UserProfile>(spec, "initialProfile"));
        });
    catalog.registerHolder(
        QStringLiteral("FollowingCubit"), [](const HolderSpec& spec, const PageContext& context) {
            return std::make_unique<FollowingCubit>(text(spec, "userId"), context.repository);
        });
    catalog.registerHolder(
        QStringLiteral("FollowersCubit"), [](const HolderSpec& spec, const PageContext& context) {
            return std::make_unique<FollowersCubit>(text(spec, "userId"), context.repository);
        });
    // Holders that take no arguments ignore the spec and use only the context.
    catalog.registerHolder(
        QStringLiteral("BlockingCubit"), [](const HolderSpec&, const PageContext& context) {
            return std::make_unique<BlockingCubit>(context.repository);
        });
    catalog.registerHolder(
        QStringLiteral("FollowRequestCubit"), [](const HolderSpec&, const PageContext& context) {
            return std::make_unique<FollowRequestCubit>(context.repository);
        });
    catalog.registerHolder(
        QStringLiteral("SearchUserCubit"), [](const HolderSpec& spec, const PageContext& context) {
            return std::make_unique<SearchUserCubit>(text(spec, "query"), context.repository);
        });
    catalog.registerHolder(QStringLiteral("ComposeCubit"), compose);
    catalog.registerHolder(
        QStringLiteral("FavoriteCubit"), [](const HolderSpec&, const PageContext& context) {
            return std::make_unique<FavoriteCubit>(context.repository, context.storage);
        });
    catalog.registerHolder(QStringLiteral("SearchCubit"), search);
    catalog.registerHolder(QStringLiteral("MessageCubit"), [](const HolderSpec&, const PageContext& context) {
        return std::make_unique<MessageCubit>(context.repository, context.storage);
    });
}

} // namespace tavlo
