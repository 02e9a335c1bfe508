/*
 * Builds three lock rows, a storage row and a log console, each over fake stores and a fake
 * biometric reader of its own. Each Lock bundles its secure store, secrets, passcode check, awake
 * gate and passcode entry, built in declaration order, and makes the row's controller last, once
 * all of them exist. The storage row measures files planted at set sizes, and the console reads a
 * fixed list of six events.
 */
#include "SampleSettingsRows.h"

#include "core/log/LogPrinter.h"
#include "core/util/Clock.h"
#include "core/util/TemporaryDirectory.h"
#include "data/store/AccountDirectory.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/awake/AwakeGate.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/startup/AppServices.h"
#include "tests/data/store/FakeSecureStore.h"
#include "tests/shell/lock/FakeBiometricAuth.h"

#include <QDir>
#include <QFile>

namespace tavlo::samples {

namespace {

// Makes the parent folders, then sizes the file by resize alone, with no content written. An
// existing file is truncated and resized; a file that cannot be opened is skipped without a word.
void plant(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.resize(bytes);
}

// One event per level from Trace to Fatal, all at one time, each formatted by LogPrinter.
QList<OutputEvent> sampleEvents()
{
    const QDateTime time(QDate(2026, 12, 15), QTime(9, 41, 7, 120));
    const QList<std::pair<LogLevel, QString>> messages {
        {LogLevel::Trace, QStringLiteral("image cache: 214 files")},
        {LogLevel::Debug, QStringLiteral("DebugPrint: timeline home refreshed, 20 new")},
        {LogLevel::Info, QStringLiteral("Save success")},
        {LogLevel::Warning, QStringLiteral("biometric availability check failed")},
        {LogLevel::Error, QStringLiteral("fetchTimeline failed: connection timed out")},
        {LogLevel::Fatal, QStringLiteral("the state storage cannot be opened")},
    };
    QList<OutputEvent> events;
    quint64 sequence = 0;
    // Pre-increment numbers the events 1 to 6.
    for (const auto& [level, message] : messages)
        events.append({LogPrinter::format({level, message, {}, {}, time}), level, ++sequence});
    return events;
}

} // namespace

// One lock with its own stores and reader, and its row's controller.
struct SampleSettingsRows::Lock {
    // Members are built in declaration order, so secrets gets its store and entry gets check,
    // biometric and awake only after they exist.
    Lock(bool passcode, QList<BiometricKind::Kind> kinds)
        : store(std::make_shared<FakeSecureStore>())
        , secrets(store)
        , check(secrets, AppServices::running()->preferences(), Clock::system())
        , awake(AppServices::running()->events())
        , entry(PasscodeEntry::Services {
              .check = check,
              .accounts = AppServices::running()->accounts(),
              .biometric = biometric,
              .preferences = AppServices::running()->preferences(),
              .awake = awake,
          })
    {
        // Without this the store holds no passcode, which is the no-passcode row.
        if (passcode)
            store->items.insert(QStringLiteral("passcode"), QStringLiteral("sample"));
        // An empty kinds list is the machine with no reader.
        biometric.kinds = std::move(kinds);
        controller = std::make_unique<SettingsLockController>(SettingsLockController::Services {.lock = entry,
            .check = check,
            .biometric = biometric,
            .preferences = AppServices::running()->preferences()});
    }

    std::shared_ptr<FakeSecureStore> store;
    SecretItems secrets;
    PasscodeCheck check;
    FakeBiometricAuth biometric;
    AwakeGate awake;
    PasscodeEntry entry;
    std::unique_ptr<SettingsLockController> controller;
};

SampleSettingsRows::SampleSettingsRows(QObject* parent)
    : QObject(parent)
{
    // Biometric unlocking is turned on once in the running preferences, which all three locks
    // share.
    AppServices::running()->preferences().setBiometric(true);
    m_noPasscode = std::make_unique<Lock>(false, QList {BiometricKind::Kind::Fingerprint});
    m_fingerprint = std::make_unique<Lock>(true, QList {BiometricKind::Kind::Fingerprint});
    m_noReader = std::make_unique<Lock>(true, QList<BiometricKind::Kind> {});

    // The samples' home is a folder of their own.
    plant(TemporaryDirectory::path() + QStringLiteral("/converted.jpg"), 12'900'000);
    // The temporary file is 12,900,000 bytes and the account's box 2,600,000 bytes.
    plant(AccountDirectory::path(QStringLiteral("~sample")) + QStringLiteral("/hydrated_box.sqlite"),
        2'600'000);
    UserAccount account;
    account.uniqueId = QStringLiteral("~sample");
    account.profile.id = QStringLiteral("sample");
    // The one account is also the current one, so the row counts its files as the signed-in
    // account's.
    m_storage = std::make_unique<SettingsStorageController>(SettingsStorageController::Services {
        .accounts = [account] { return QList<UserAccount> {account}; },
        .currentAccountId = account.uniqueId,
    });
    m_console = std::make_unique<LogConsoleState>([] { return sampleEvents(); });
    // Refreshed once here, so the console holds its events before any page asks.
    m_console->refresh();
}

SampleSettingsRows::~SampleSettingsRows() = default;

SettingsLockController* SampleSettingsRows::noPasscode() const
{
    return m_noPasscode->controller.get();
}

SettingsLockController* SampleSettingsRows::fingerprint() const
{
    return m_fingerprint->controller.get();
}

SettingsLockController* SampleSettingsRows::noReader() const
{
    return m_noReader->controller.get();
}

} // namespace tavlo::samples
