/*
 * Stores the list of placed widgets as one JSON file. toJson and fromJson convert between the list
 * and its text, read turns a missing or bad file into an empty list, and write hands the whole
 * text to AtomicFile. Each write replaces the full list, so changing one widget means reading the
 * list, editing it and writing all of it back.
 */
#include "common/WidgetInstances.h"

#include "common/AtomicFile.h"
#include "common/JsonMembers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace tavlo::widgetInstances {

namespace {

bool isIntegral(const QJsonValue& value)
{
    // A number counts as an integer only when reading it back as an integer gives the same value:
    // 3 passes, while 3.5 fails because the integer read back differs.
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/TavloWidget/instances.json");
}

QByteArray toJson(const QList<WidgetInstance>& instances)
{
    QJsonArray array;
    for (const WidgetInstance& instance : instances) {
        QJsonObject object {{"id", instance.id}, {"family", instance.family}, {"x", instance.position.x()},
            {"y", instance.position.y()}};
        // An unchosen value writes no member at all rather than null, matching the format's
        // "absent until chosen".
        if (instance.configuration.accountId)
            object.insert("account", *instance.configuration.accountId);
        if (instance.configuration.sourceKey)
            object.insert("source", *instance.configuration.sourceKey);
        array.append(object);
    }
    return QJsonDocument(QJsonObject {{"instances", array}}).toJson(QJsonDocument::Compact);
}

std::optional<QList<WidgetInstance>> fromJson(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject() || !document.object().value("instances").isArray())
        return std::nullopt;
    QList<WidgetInstance> instances;
    for (const QJsonValue& value : document.object().value("instances").toArray()) {
        // toObject gives an empty object for a non-object entry, so isObject is checked first in
        // the same condition.
        const QJsonObject object = value.toObject();
        if (!value.isObject() || !object.value("id").isString() || !object.value("family").isString()
            || !isIntegral(object.value("x")) || !isIntegral(object.value("y")))
            return std::nullopt;
        WidgetInstance instance {object.value("id").toString(), object.value("family").toString(),
            QPoint(int(object.value("x").toInteger()), int(object.value("y").toInteger())), {}};
        // A false answer from either reader refuses the whole list, like any other bad entry.
        if (!jsonMembers::readString(object, "account", instance.configuration.accountId)
            || !jsonMembers::readString(object, "source", instance.configuration.sourceKey))
            return std::nullopt;
        instances.append(instance);
    }
    return instances;
}

QList<WidgetInstance> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A parse failure gives the same empty list as a missing file, so a caller cannot tell the two
    // apart.
    return fromJson(file.readAll()).value_or(QList<WidgetInstance>());
}

void write(const QString& path, const QList<WidgetInstance>& instances)
{
    AtomicFile::write(path, toJson(instances));
}

} // namespace tavlo::widgetInstances
