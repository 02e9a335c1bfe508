/*
 * Decides whether an entered passcode may be checked, checks it against the secret store, and
 * keeps the count of wrong tries and the end of the wait there. verify, remainingWait, create and
 * remove each hand their work to m_checks, which runs one job after another. check, readWait and
 * resetAttempts are the steps those jobs await, and they take no turn of their own. A wrong
 * passcode raises the stored count and stores an end time taken from the clock; a right one,
 * create and remove store an empty record.
 */
#include "logic/lock/PasscodeCheck.h"

#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"

#include <algorithm>

namespace tavlo {

namespace {
// Wrong tries up to this count cost no wait: waitAfter(4) is 0 s and waitAfter(5) is 30 s.
constexpr int kFreeFailures = 4;
} // namespace

PasscodeCheck::PasscodeCheck(SecretItems& secrets, Preferences& preferences, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_secrets(secrets)
    , m_preferences(preferences)
    , m_clock(clock)
{
}

std::chrono::seconds PasscodeCheck::waitAfter(int failures)
{
    using namespace std::chrono_literals;
    if (failures <= kFreeFailures)
        return 0s;
    if (failures == kFreeFailures + 1)
        return 30s;
    if (failures == kFreeFailures + 2)
        return 60s;
    return 300s;
}

QCoro::Task<PasscodeCheck::Verdict> PasscodeCheck::verify(QString passcode)
{
    // The passcode is moved into the job, so the queued work owns it until its turn comes.
    const auto job = [this, passcode = std::move(passcode)]() mutable { return check(std::move(passcode)); };
    co_return co_await m_checks.run(job);
}

QCoro::Task<PasscodeCheck::Verdict> PasscodeCheck::check(QString passcode)
{
    // A try made during the wait is refused before the hash is compared and is not counted, so
    // tapping during a wait never lengthens it.
    const std::chrono::milliseconds waiting = co_await readWait();
    if (waiting.count() > 0)
        co_return Verdict {Result::Waiting, waiting};
    const bool matches = co_await m_secrets.verifyPasscode(std::move(passcode));
    if (matches) {
        co_await resetAttempts();
        co_return Verdict {Result::Accepted, {}};
    }
    PasscodeAttempts attempts = co_await m_secrets.getPasscodeAttempts();
    ++attempts.failures;
    const std::chrono::milliseconds wait = waitAfter(attempts.failures);
    // Example: the fifth wrong try at clock 1,000,000 ms stores 1,030,000. A try that brings no
    // wait stores 0, which readWait clamps to zero.
    attempts.waitUntil = wait.count() > 0 ? m_clock.currentMSecsSinceEpoch() + wait.count() : 0;
    co_await m_secrets.setPasscodeAttempts(attempts);
    co_return Verdict {Result::Wrong, wait};
}

QCoro::Task<std::chrono::milliseconds> PasscodeCheck::remainingWait()
{
    const auto job = [this] { return readWait(); };
    co_return co_await m_checks.run(job);
}

QCoro::Task<std::chrono::milliseconds> PasscodeCheck::readWait()
{
    const PasscodeAttempts attempts = co_await m_secrets.getPasscodeAttempts();
    const qint64 left = attempts.waitUntil - m_clock.currentMSecsSinceEpoch();
    // A clock set back never makes the wait longer than its count allows.
    const qint64 longest = std::chrono::milliseconds(waitAfter(attempts.failures)).count();
    // Example: after five failures the longest wait is 30,000 ms. An end 40,000 ms away, after the
    // clock went back, gives 30,000, and an end already passed gives 0.
    co_return std::chrono::milliseconds(std::clamp<qint64>(left, 0, longest));
}

QCoro::Task<> PasscodeCheck::resetAttempts()
{
    const PasscodeAttempts none;
    co_await m_secrets.setPasscodeAttempts(none);
}

QCoro::Task<bool> PasscodeCheck::hasPasscode()
{
    co_return co_await m_secrets.hasPasscode();
}

QCoro::Task<> PasscodeCheck::create(QString passcode)
{
    const auto job = [this, passcode = std::move(passcode)]() mutable -> QCoro::Task<> {
        const std::optional<QString> stored = std::move(passcode);
        co_await m_secrets.setPasscode(stored);
        co_await resetAttempts();
    };
    co_await m_checks.run(job);
    emit passcodeChanged(true);
}

QCoro::Task<> PasscodeCheck::remove()
{
    const auto job = [this]() -> QCoro::Task<> {
        m_preferences.setBiometric(false);
        const std::optional<QString> none;
        co_await m_secrets.setPasscode(none);
        co_await resetAttempts();
    };
    co_await m_checks.run(job);
    emit passcodeChanged(false);
}

} // namespace tavlo
