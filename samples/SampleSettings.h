#pragma once

#include "screens/settings/SettingsPageController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo::samples {

// The settings page's controller over the sample program's own settings (the
// theme drawn is the one it shows chosen), with the hidden rows revealed
// when asked. Nothing leaves the page.
class SampleSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::SettingsPageController* controller READ controller CONSTANT)
    Q_PROPERTY(bool revealed READ revealed WRITE setRevealed NOTIFY revealedChanged)

public:
    explicit SampleSettings(QObject* parent = nullptr);
    ~SampleSettings() override;

    SettingsPageController* controller() const { return m_controller; }
    bool revealed() const { return m_controller->showLineHeight(); }
    void setRevealed(bool revealed);

signals:
    void revealedChanged();

private:
    SettingsPageController* m_controller;
};

} // namespace tavlo::samples
