#pragma once

#include "shell/ui/dialogs/AlertButtonType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// One button of an alert or of the loading overlay, the only form either
// takes, made in C++ or in QML alike. A press closes what shows the button,
// then emits triggered(). The alert takes its buttons as children, so each
// button serves one alert.
class AlertButtonItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(tavlo::AlertButtonType::Type type MEMBER m_type NOTIFY changed)

public:
    explicit AlertButtonItem(QObject* parent = nullptr);
    AlertButtonItem(QString title, AlertButtonType::Type type, QObject* parent);

    const QString& title() const { return m_title; }
    AlertButtonType::Type type() const { return m_type; }

    // What the alert calls once it closed.
    Q_INVOKABLE void trigger();

signals:
    void changed();
    void triggered();

private:
    QString m_title;
    AlertButtonType::Type m_type = AlertButtonType::Normal;
};

} // namespace tavlo
