// Any bytes, read as a service answer: every model decoder either builds its
// model or throws DecodingFailure, and what a decoder built decodes again
// from its own JSON.
#include "data/models/Friendship.h"
#include "data/models/Message.h"
#include "data/models/MessageThread.h"
#include "data/models/Notification.h"
#include "data/models/SavedSearch.h"
#include "data/models/Status.h"
#include "data/models/Trends.h"
#include "data/models/UserProfile.h"
#include "core/errors/DecodingFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

using namespace tavlo;

namespace {

// The raw input failing to decode is an expected outcome and ends the check. A decoded model is
// written out, parsed again and decoded, and only a failure of that second decode aborts, which
// the fuzzer reports as a crash.
template<typename Model> void decode(const QJsonObject& json)
{
    std::optional<Model> model;
    try {
        model = Model::fromJson(json);
    } catch (const DecodingFailure&) {
        return;
    }
    // The round trip goes through text, which also checks that toJsonText writes JSON
    // QJsonDocument can parse. A non-object result reads as an empty object.
    const QJsonDocument again = QJsonDocument::fromJson(model->toJson().toJsonText());
    try {
        Model::fromJson(again.object());
    } catch (const DecodingFailure&) {
        std::abort();
    }
}

// Every decoder sees the same object, so input shaped for one model also exercises the refusals of
// every other decoder.
void decodeAll(const QJsonObject& json)
{
    decode<Status>(json);
    decode<UserProfile>(json);
    decode<Message>(json);
    decode<MessageThread>(json);
    decode<Notification>(json);
    decode<Friendship>(json);
    decode<SavedSearch>(json);
    decode<Trends>(json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject())
        decodeAll(document.object());
    // array() is empty when the document is an object or failed to parse, so this loop runs only
    // for a top-level array.
    for (const QJsonValue element : document.array()) {
        if (element.isObject())
            decodeAll(element.toObject());
    }
    // libFuzzer expects 0 for every input that was processed.
    return 0;
}
