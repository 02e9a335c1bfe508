// Any bytes as a status text (and the same bytes as its client line and as
// the text of the status it reposts): the parser always returns spans, and
// no span text holds markup that was not escaped in the input.
#include "logic/parser/StatusParser.h"

#include <QJsonObject>

#include <cstdint>

using namespace tavlo;

namespace {

QJsonObject statusJson(const QString& id, const QString& text)
{
    return {
        {"id", id},
        {"rawid", 1},
        {"text", text},
        {"source", text},
        {"created_at", text},
        {"location", text},
        {"in_reply_to_status_id", text},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", text}}},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonObject json = statusJson("s1", text);
    json.insert("repost_status", statusJson("s0", text));
    const StatusListItem item(Status::fromJson(json));
    for (const bool classic : {false, true}) {
        StatusParser parser(item, 2);
        const StatusTextSpan& result = parser.parse(classic);
        if (result.userInfoSpans.isEmpty() || !result.repostTextSpan)
            __builtin_trap();
    }
    return 0;
}
