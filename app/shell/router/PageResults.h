#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tavlo {

// The results pages pushed for one hand back to the page that pushed them.
// Each waiting pusher gets exactly one answer: the page's result when it
// leaves with one of the expected type, nothing (an invalid QVariant) when
// it leaves otherwise, is never shown, or its push is refused. A pusher
// that is gone by then gets nothing.
class PageResults {
public:
    using Deliver = std::function<void(const QVariant& result)>;

    // The next push waits for a result of the type.
    void expect(QMetaType type, QObject* receiver, Deliver deliver);
    // The page of that push got its key.
    void assign(const QString& pageKey);
    // The push is done; unless its page got a key, it ends with nothing.
    void pushDone();
    // The pages shown now: a waiting page shown before and gone ends with
    // nothing; one never shown and absent was superseded.
    void shown(const QSet<QString>& pageKeys);
    // A navigation was refused: pages not shown yet end with nothing.
    void refused();
    // The page leaves with the result; false when nobody waits for it.
    bool deliver(const QString& pageKey, const QVariant& result);

private:
    struct Waiting {
        QString pageKey;
        QMetaType type;
        QPointer<QObject> receiver;
        bool hasReceiver = false;
        Deliver deliver;
        bool shown = false;
    };

    static void answer(const Waiting& waiting, const QVariant& result);
    void endWhere(const std::function<bool(const Waiting&)>& ends);

    std::optional<Waiting> m_next;
    QList<Waiting> m_waiting;
};

} // namespace tavlo
