#pragma once

#include "logic/timeline/StatusListItem.h"

#include "FakeAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

// Statuses of the signed-in user "me" for timeline tests, named "s" and their
// raw id.
namespace tavlo::timelinestatuses {

inline QJsonObject statusJson(int rawId)
{
    return {
        {"id", QStringLiteral("s%1").arg(rawId)},
        {"rawid", rawId},
        {"text", QStringLiteral("status %1").arg(rawId)},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", "me"}, {"unique_id", "~me"}, {"screen_name", "Me"}}},
    };
}

// The service's page of the statuses with the raw ids from first down to last.
inline fake::FakeAnswer page(int first, int last)
{
    QJsonArray array;
    for (int id = first; id >= last; --id)
        array.append(statusJson(id));
    return fake::FakeAnswer::json(200, QJsonDocument(array));
}

// Timeline items of the statuses with the raw ids from first down to last.
inline QList<StatusListItem> items(int first, int last)
{
    QList<StatusListItem> list;
    for (int id = first; id >= last; --id)
        list.append(StatusListItem(Status::fromJson(statusJson(id))));
    return list;
}

} // namespace tavlo::timelinestatuses
