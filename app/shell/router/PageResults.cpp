/*
 * Tracks pushers waiting for a page's result across one push. expect stores the waiter in m_next,
 * assign moves it into m_waiting under the new page's key, and pushDone answers it with nothing
 * when no key came. After that, shown, refused and deliver take waiters out of m_waiting and
 * answer each one.
 */
#include "shell/router/PageResults.h"

#include "core/log/Logger.h"

namespace tavlo {

void PageResults::expect(QMetaType type, QObject* receiver, Deliver deliver)
{
    // A second expect before assign or pushDone replaces the first waiter, and that first waiter
    // then gets no answer.
    m_next = Waiting {.pageKey = {},
        .type = type,
        .receiver = receiver,
        .hasReceiver = receiver != nullptr,
        .deliver = std::move(deliver),
        .shown = false};
}

void PageResults::assign(const QString& pageKey)
{
    if (!m_next)
        return;
    Waiting waiting = std::move(*m_next);
    m_next.reset();
    waiting.pageKey = pageKey;
    m_waiting.append(std::move(waiting));
}

void PageResults::pushDone()
{
    // m_next is emptied before answering, so a push started from the callback finds a free slot.
    if (std::optional<Waiting> unassigned = std::exchange(m_next, std::nullopt))
        answer(*unassigned, {});
}

void PageResults::shown(const QSet<QString>& pageKeys)
{
    for (Waiting& waiting : m_waiting) {
        if (pageKeys.contains(waiting.pageKey))
            waiting.shown = true;
    }
    // A waiting page missing from the set ends, whether it was shown before or never shown and so
    // superseded.
    endWhere([&pageKeys](const Waiting& waiting) { return !pageKeys.contains(waiting.pageKey); });
}

void PageResults::refused()
{
    endWhere([](const Waiting& waiting) { return !waiting.shown; });
}

bool PageResults::deliver(const QString& pageKey, const QVariant& result)
{
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting.at(i).pageKey != pageKey)
            continue;
        // The waiter is removed before it is answered, so a callback that delivers again cannot
        // answer it twice.
        const Waiting waiting = m_waiting.takeAt(i);
        // For example, a QString result where an int was expected is logged and answered with an
        // invalid QVariant.
        if (result.metaType() != waiting.type) {
            logger().error(QStringLiteral("The page %1 left with a %2 where a %3 was expected")
                               .arg(pageKey, QString::fromLatin1(result.metaType().name()),
                                   QString::fromLatin1(waiting.type.name())));
            answer(waiting, {});
        } else {
            answer(waiting, result);
        }
        return true;
    }
    return false;
}

void PageResults::answer(const Waiting& waiting, const QVariant& result)
{
    if (waiting.hasReceiver && !waiting.receiver)
        return;
    if (waiting.deliver)
        waiting.deliver(result);
}

void PageResults::endWhere(const std::function<bool(const Waiting&)>& ends)
{
    QList<Waiting> ended;
    for (qsizetype i = 0; i < m_waiting.size();) {
        if (ends(m_waiting.at(i)))
            ended.append(m_waiting.takeAt(i));
        else
            ++i;
    }
    // Answered once the list is consistent: an answer may push again.
    for (const Waiting& waiting : std::as_const(ended))
        answer(waiting, {});
}

} // namespace tavlo
