/*
 * Builds the answers the fake service sends: factories for a JSON, text or dropped answer, and
 * chainable setters that add a header or a delay to an answer already built.
 */
#include "FakeAnswer.h"

namespace tavlo::fake {

FakeAnswer FakeAnswer::json(int status, const QJsonDocument& document)
{
    return text(status, document.toJson(QJsonDocument::Compact), "application/json; charset=utf-8");
}

FakeAnswer FakeAnswer::text(int status, const QByteArray& body, const QByteArray& contentType)
{
    FakeAnswer answer;
    answer.status = status;
    answer.body = body;
    // Appended rather than set, so a later withHeader of the same name sends a second header
    // beside this one.
    answer.headers.append({"Content-Type", contentType});
    return answer;
}

FakeAnswer FakeAnswer::dropped()
{
    FakeAnswer answer;
    answer.dropConnection = true;
    return answer;
}

FakeAnswer& FakeAnswer::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append({name, value});
    return *this;
}

FakeAnswer& FakeAnswer::withDelay(std::chrono::milliseconds value)
{
    delay = value;
    return *this;
}

} // namespace tavlo::fake
