#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>

#include <chrono>

namespace tavlo::fake {

// One answer of the fake service: an HTTP response, optionally after a delay,
// or a connection closed without any answer.
struct FakeAnswer {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds delay {0};
    bool dropConnection = false;

    static FakeAnswer json(int status, const QJsonDocument& document);
    static FakeAnswer text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    static FakeAnswer dropped();

    FakeAnswer& withHeader(const QByteArray& name, const QByteArray& value);
    FakeAnswer& withDelay(std::chrono::milliseconds value);
};

} // namespace tavlo::fake
