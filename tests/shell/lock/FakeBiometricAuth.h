#pragma once

#include "shell/lock/BiometricAuth.h"

#include <stdexcept>

namespace tavlo {

// A fingerprint reader for tests: what is enrolled, how each check ends,
// and how many checks were asked for.
class FakeBiometricAuth : public BiometricAuth {
public:
    QList<BiometricKind::Kind> kinds {BiometricKind::Kind::Fingerprint};
    bool availabilityFails = false;
    Result answer = Result::NotMatched;
    int prompts = 0;

    QCoro::Task<QList<BiometricKind::Kind>> enrolledKinds() override
    {
        if (availabilityFails)
            throw std::runtime_error("the reader cannot be asked");
        // A copy: co_return moves from what it is given.
        co_return QList<BiometricKind::Kind>(kinds);
    }

    QCoro::Task<Result> authenticate(QString) override
    {
        ++prompts;
        co_return answer;
    }
};

} // namespace tavlo
