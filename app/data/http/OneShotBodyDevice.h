#pragma once

#include <QByteArray>
#include <QIODevice>

namespace tavlo {

// A request body that can be read only once. QNetworkAccessManager silently
// resends a request whose connection closed before the answer; it cannot do
// that with a body it cannot rewind, so a post that may have reached the
// server fails instead of being sent twice.
class OneShotBodyDevice : public QIODevice {
    Q_OBJECT

public:
    explicit OneShotBodyDevice(QByteArray body, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    // There is no going back (and no warning about it either).
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_body;
    qint64 m_position = 0;
};

} // namespace tavlo
