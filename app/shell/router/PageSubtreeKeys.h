#pragma once

#include "shell/router/PageContext.h"
#include "shell/router/RouteMatch.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace tavlo {

class MainRouter;
class PageCatalog;

// One page made for a page key: its QML item and the state holders and
// service client made with it. They live as long as the key.
struct CachedPage {
    QPointer<QQuickItem> item;
    std::vector<std::unique_ptr<QObject>> holders;
    std::shared_ptr<ApiRepository> repository;
};

// The page cache: one page per page key, made on first use from the
// catalog and kept while the router still shows or records the key. Layouts
// only place these items; whichever layout shows a page, it is the same item
// with its state and scroll position.
//
// A page's item gets, where its component declares them, "router" (the
// MainRouter), "pageKey", "arguments" (its PageSpec's arguments),
// "holders" (its state holders in the PageSpec's order), and the context's
// "activity", "filters" and "favorites".
class PageSubtreeKeys : public QObject {
    Q_OBJECT

public:
    // newContext makes the context of each new page (its own service client).
    PageSubtreeKeys(QQmlEngine& engine, const PageCatalog& catalog, std::function<PageContext()> newContext,
        QObject* parent = nullptr);
    ~PageSubtreeKeys() override;

    // Keeps the pages of the router's configuration and recorded branches,
    // and drops the others, on every change of the router.
    void follow(MainRouter& router);

    // The page of the match, made now when the key has none; null when the
    // page cannot be made (the failure is logged).
    CachedPage* of(const RouteMatch& match);
    CachedPage* find(const QString& pageKey);
    // Drops every page whose key is not live; its holders close first.
    void prune(const QSet<QString>& liveKeys);
    void reset() { prune({}); }

private:
    std::unique_ptr<CachedPage> make(const RouteMatch& match);

    QQmlEngine& m_engine;
    const PageCatalog& m_catalog;
    std::function<PageContext()> m_newContext;
    QPointer<MainRouter> m_router;
    QHash<QString, std::shared_ptr<CachedPage>> m_pages;
};

} // namespace tavlo
