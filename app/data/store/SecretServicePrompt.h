#pragma once

#include <QCoroTask>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace tavlo {

// One prompt of the Secret Service (org.freedesktop.Secret.Prompt): shows
// it and waits for the user to complete or dismiss it.
class SecretServicePrompt : public QObject {
    Q_OBJECT

public:
    explicit SecretServicePrompt(QString path);

    // True when the user completed the prompt, false when it was dismissed.
    // Throws StoreFailure when the prompt cannot be shown.
    QCoro::Task<bool> run();

signals:
    void finished(bool dismissed);

private slots:
    void onCompleted(const QDBusMessage& message);

private:
    QString m_path;
};

} // namespace tavlo
