#pragma once

#include "core/log/LogConsoleState.h"
#include "screens/settings/SettingsLockController.h"
#include "screens/settings/SettingsStorageController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The settings' passcode and storage rows and the log console, each over
// stores and a fingerprint reader of its own: no passcode; a passcode with
// fingerprint unlocking on; a passcode on a machine without a reader; the
// sizes of some planted files; and a console of one event of each level.
// Nothing the rows do reaches the application's own stores.
class SampleSettingsRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::SettingsLockController* noPasscode READ noPasscode CONSTANT)
    Q_PROPERTY(tavlo::SettingsLockController* fingerprint READ fingerprint CONSTANT)
    Q_PROPERTY(tavlo::SettingsLockController* noReader READ noReader CONSTANT)
    Q_PROPERTY(tavlo::SettingsStorageController* storage READ storage CONSTANT)
    Q_PROPERTY(tavlo::LogConsoleState* console READ console CONSTANT)

public:
    explicit SampleSettingsRows(QObject* parent = nullptr);
    ~SampleSettingsRows() override;

    SettingsLockController* noPasscode() const;
    SettingsLockController* fingerprint() const;
    SettingsLockController* noReader() const;
    SettingsStorageController* storage() const { return m_storage.get(); }
    LogConsoleState* console() const { return m_console.get(); }

private:
    struct Lock;

    std::unique_ptr<Lock> m_noPasscode;
    std::unique_ptr<Lock> m_fingerprint;
    std::unique_ptr<Lock> m_noReader;
    std::unique_ptr<SettingsStorageController> m_storage;
    std::unique_ptr<LogConsoleState> m_console;
};

} // namespace tavlo::samples
