#pragma once

#include <QHashFunctions>
#include <QObject>
#include <QString>

namespace tavlo {

// A user mentioned in a status: the anchor's text and href ("" when absent).
struct StatusLinkMetaData {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString href MEMBER href CONSTANT)

public:
    QString text;
    QString href;

    friend bool operator==(const StatusLinkMetaData&, const StatusLinkMetaData&) = default;
};

inline size_t qHash(const StatusLinkMetaData& link, size_t seed = 0)
{
    return qHashMulti(seed, link.text, link.href);
}

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::StatusLinkMetaData)
