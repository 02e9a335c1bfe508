#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tavlo::fake {

// A request exactly as the fake received it.
struct FakeRequest {
    QByteArray method;
    QByteArray path; // raw, as sent, without the query
    QByteArray rawQuery; // raw, as sent, without the "?"
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case, in order
    QByteArray body;

    QByteArray header(const QByteArray& lowerCaseName) const;
    // The Authorization header's parameters, decoded (empty unless it is an OAuth header).
    QList<QPair<QString, QString>> oauthParameters() const;
    QString oauthParameter(const QString& name) const;
    // The decoded query parameters in order.
    QList<QPair<QString, QString>> queryParameters() const;
    QString queryParameter(const QString& name) const;
};

} // namespace tavlo::fake
