#pragma once

#include "core/errors/Failure.h"
#include "shell/router/PageContext.h"
#include "shell/router/RouteMatch.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace tavlo {

class MainRouter;
class PageCatalog;

// One page made for a page key: its QML item, the page object it was made
// with (which owns the page's state holders) and the page's service client.
// They live as long as the key.
struct CachedPage {
    QPointer<QQuickItem> item;
    std::unique_ptr<QObject> page;
    std::shared_ptr<ApiRepository> repository;
};

// The page cache: one page per page key, built from the catalog before the
// router shows its key and kept while the router still shows or records the
// key. Layouts only place these items; whichever layout shows a page, it is
// the same item with its state and scroll position.
//
// A page is built in two steps: its registered factory makes the page object
// from the route's request, then its QML component is made with one initial
// property per property of the page object (the QML page declares them as
// `required property`). The component is incubated, over several frames
// where the engine has an incubation controller, so a push does not cost the
// first frame of its transition.
class PageSubtreeKeys : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<Failure>& failure)>;

    // newContext makes the context of each new page (its own service client).
    PageSubtreeKeys(QQmlEngine& engine, const PageCatalog& catalog, std::function<PageContext()> newContext,
        QObject* parent = nullptr);
    ~PageSubtreeKeys() override;

    // Builds the router's new pages before it shows them, keeps the pages of
    // its configuration and recorded branches and drops the others, on every
    // change of the router.
    void follow(MainRouter& router);

    // Builds the match's page; done is called once, when the page is in the
    // cache or with why it cannot be built (then nothing is kept).
    void build(const RouteMatch& match, Done done);
    // Stops the builds in progress; their done is never called.
    void cancelBuilds();

    // The page of the match, made now, all at once, when the key has none;
    // null when the page cannot be made (the failure is logged).
    CachedPage* of(const RouteMatch& match);
    CachedPage* find(const QString& pageKey);
    // A page shown apart from the router's stacks (in a sheet): made now,
    // all at once, and kept, whatever the router shows, until released.
    // Null when it cannot be made; the failure goes to done.
    QQuickItem* hold(const RouteMatch& match, const Done& done);
    // Lets the held page go; its holders close and its item goes once no
    // item holds it.
    void release(QQuickItem* item);
    // Drops every page whose key is neither live nor held; its holders close first.
    void prune(const QSet<QString>& liveKeys);
    void reset() { prune({}); }

private:
    class Incubation;

    void start(const RouteMatch& match, bool now, Done done);
    void finish(const QString& pageKey, const std::optional<Failure>& failure);
    QQmlComponent& componentOf(const QUrl& url);

    QQmlEngine& m_engine;
    const PageCatalog& m_catalog;
    std::function<PageContext()> m_newContext;
    QPointer<MainRouter> m_router;
    QHash<QString, std::shared_ptr<CachedPage>> m_pages;
    QSet<QString> m_held;
    QHash<QUrl, QQmlComponent*> m_components;
    QHash<QString, std::shared_ptr<Incubation>> m_incubating;
    std::vector<std::shared_ptr<Incubation>> m_finished;
};

} // namespace tavlo
