#pragma once

#include "logic/lock/PasscodeCheck.h"
#include "screens/settings/SettingsLockController.h"
#include "shell/awake/AwakeGate.h"
#include "shell/lock/PasscodeEntry.h"
#include "tests/common/PrivateServices.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/shell/lock/FakeBiometricAuth.h"

#include <memory>

namespace tavlo {

// The application lock over the application's services in a home of the
// test's own, with a secret store and a fingerprint reader of the test's own,
// and what the settings' passcode row is made with.
struct LockWithFakes {
    LockWithFakes()
        : store(std::make_shared<FakeSecureStore>())
        , home(AppServices::Secrets {store, std::make_unique<FakeKeyringLock>(store)})
        , check(services().secretItems(), services().preferences(), clock)
        , awake(services().events())
        , entry(PasscodeEntry::Services {
              .check = check,
              .accounts = services().accounts(),
              .biometric = biometric,
              .preferences = services().preferences(),
              .awake = awake,
          })
    {
    }

    AppServices& services() { return *home.services; }
    Preferences& preferences() { return services().preferences(); }
    SettingsLockController::Services rowServices()
    {
        return {.lock = entry, .check = check, .biometric = biometric, .preferences = preferences()};
    }

    std::shared_ptr<FakeSecureStore> store;
    PrivateServices home;
    FakeClock clock;
    FakeBiometricAuth biometric;
    PasscodeCheck check;
    AwakeGate awake;
    PasscodeEntry entry;
};

} // namespace tavlo
