/*
 * Registers nine existing C++ classes under QML names while forbidding QML from instantiating any
 * of them. A page can then type its required properties with these names, and whoever builds the
 * page must supply them. QML_FOREIGN attaches the registration to the named class without touching
 * that class.
 */
#pragma once

#include "logic/activity/AccountActivityCubit.h"
#include "logic/compose/ComposeCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/userlist/UserListCubit.h"
#include "shell/sound/SoundService.h"

#include <QtQml/qqml.h>

namespace tavlo {

// The state holders pages are made with, as QML types, so a page declares
// them as typed required properties. QML never creates them.

struct TimelineCubitType {
    // The gadget only carries the registration macros. The struct itself is never instantiated or
    // used.
    Q_GADGET
    QML_FOREIGN(tavlo::TimelineCubit)
    QML_NAMED_ELEMENT(TimelineCubit)
    QML_UNCREATABLE("A page is given its timeline")
};

// The QML_UNCREATABLE text is the error QML reports when a page tries to create the type itself.
struct UserListCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::UserListCubit)
    QML_NAMED_ELEMENT(UserListCubit)
    QML_UNCREATABLE("A page is given its user list")
};

struct FilterCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::FilterCubit)
    QML_NAMED_ELEMENT(FilterCubit)
    QML_UNCREATABLE("A page is given the filter rules")
};

struct FavoriteCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::FavoriteCubit)
    QML_NAMED_ELEMENT(FavoriteCubit)
    QML_UNCREATABLE("A page is given the favourite toggles")
};

struct AccountActivityCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::AccountActivityCubit)
    QML_NAMED_ELEMENT(AccountActivityCubit)
    QML_UNCREATABLE("A page is given the account activity")
};

struct MessageCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::MessageCubit)
    QML_NAMED_ELEMENT(MessageCubit)
    QML_UNCREATABLE("A page is given the account's direct messages")
};

struct ProfileCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::ProfileCubit)
    QML_NAMED_ELEMENT(ProfileCubit)
    QML_UNCREATABLE("A page is given the profile it shows")
};

struct ComposeCubitType {
    Q_GADGET
    QML_FOREIGN(tavlo::ComposeCubit)
    QML_NAMED_ELEMENT(ComposeCubit)
    QML_UNCREATABLE("The compose page is given its draft status")
};

// SoundService is a service, not a state holder, but it is registered the same way because pages
// receive it as a required property too.
struct SoundServiceType {
    Q_GADGET
    QML_FOREIGN(tavlo::SoundService)
    QML_NAMED_ELEMENT(SoundService)
    QML_UNCREATABLE("A page is given the interface sounds")
};

} // namespace tavlo
