#pragma once

#include "logic/lock/PasscodeCheck.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/lock/PasscodeSheets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo::samples {

// The passcode sheets as the lock and the settings show them: the lock's
// keypad after a wrong passcode and while the user must wait, and the first
// step of a new passcode. Nothing is checked or stored.
class SampleLock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::PasscodeSheetModel* wrongPasscode READ wrongPasscode CONSTANT)
    Q_PROPERTY(tavlo::PasscodeSheetModel* waiting READ waiting CONSTANT)
    Q_PROPERTY(tavlo::PasscodeSheetModel* create READ create CONSTANT)
    Q_PROPERTY(tavlo::PasscodeSheetModel* verify READ verify CONSTANT)

public:
    explicit SampleLock(QObject* parent = nullptr);
    ~SampleLock() override;

    PasscodeSheetModel* wrongPasscode() const { return m_wrongPasscode; }
    PasscodeSheetModel* waiting() const { return m_waiting; }
    PasscodeSheetModel* create() const { return m_create; }
    PasscodeSheetModel* verify() const { return m_verify; }

private:
    std::unique_ptr<PasscodeCheck> m_check;
    std::unique_ptr<PasscodeSheets> m_sheets;
    PasscodeSheetModel* m_wrongPasscode;
    PasscodeSheetModel* m_waiting;
    PasscodeSheetModel* m_create;
    PasscodeSheetModel* m_verify;
};

} // namespace tavlo::samples
