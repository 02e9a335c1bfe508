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
// step of a new passcode. Nothing is checked or stored. The sheets are made
// again in each language drawn, as their texts are made in C++.
class SampleLock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::PasscodeSheetModel* wrongPasscode READ wrongPasscode NOTIFY sheetsChanged)
    Q_PROPERTY(tavlo::PasscodeSheetModel* waiting READ waiting NOTIFY sheetsChanged)
    Q_PROPERTY(tavlo::PasscodeSheetModel* create READ create NOTIFY sheetsChanged)
    Q_PROPERTY(tavlo::PasscodeSheetModel* verify READ verify NOTIFY sheetsChanged)

public:
    explicit SampleLock(QObject* parent = nullptr);
    ~SampleLock() override;

    PasscodeSheetModel* wrongPasscode() const { return m_wrongPasscode; }
    PasscodeSheetModel* waiting() const { return m_waiting; }
    PasscodeSheetModel* create() const { return m_create; }
    PasscodeSheetModel* verify() const { return m_verify; }

signals:
    void sheetsChanged();

private:
    void makeSheets();

    std::unique_ptr<PasscodeCheck> m_check;
    std::unique_ptr<PasscodeSheets> m_sheets;
    std::unique_ptr<QObject> m_owner;
    PasscodeSheetModel* m_wrongPasscode = nullptr;
    PasscodeSheetModel* m_waiting = nullptr;
    PasscodeSheetModel* m_create = nullptr;
    PasscodeSheetModel* m_verify = nullptr;
};

} // namespace tavlo::samples
