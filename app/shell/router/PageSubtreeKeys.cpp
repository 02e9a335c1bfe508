#include "shell/router/PageSubtreeKeys.h"

#include "core/log/Logger.h"
#include "data/http/ApiRepository.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/base/CubitBase.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tavlo {
namespace {

void setIfDeclared(QObject* object, const char* name, const QVariant& value)
{
    if (object->metaObject()->indexOfProperty(name) >= 0)
        object->setProperty(name, value);
}

void close(CachedPage& page)
{
    for (const auto& holder : page.holders) {
        if (auto* cubit = qobject_cast<CubitBase*>(holder.get()))
            cubit->close();
    }
    if (page.repository)
        page.repository->close();
    QQuickItem* item = page.item;
    if (!item)
        return;
    if (!item->parentItem()) {
        delete item;
        return;
    }
    // A layout still shows it leaving; it goes once the layout lets go.
    QObject::connect(item, &QQuickItem::parentChanged, item, [item](QQuickItem* parent) {
        if (!parent)
            item->deleteLater();
    });
}

} // namespace

PageSubtreeKeys::PageSubtreeKeys(
    QQmlEngine& engine, const PageCatalog& catalog, std::function<PageContext()> newContext, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_catalog(catalog)
    , m_newContext(std::move(newContext))
{
}

PageSubtreeKeys::~PageSubtreeKeys()
{
    reset();
}

void PageSubtreeKeys::follow(MainRouter& router)
{
    m_router = &router;
    connect(&router, &MainRouter::changed, this, [this] {
        if (m_router)
            prune(m_router->configuration().pageKeys() + m_router->branchMatches().pageKeys());
    });
}

CachedPage* PageSubtreeKeys::find(const QString& pageKey)
{
    const auto found = m_pages.constFind(pageKey);
    return found == m_pages.cend() ? nullptr : found->get();
}

CachedPage* PageSubtreeKeys::of(const RouteMatch& match)
{
    if (CachedPage* page = find(match.pageKey))
        return page;
    std::unique_ptr<CachedPage> page = make(match);
    if (!page)
        return nullptr;
    return m_pages.insert(match.pageKey, std::shared_ptr<CachedPage>(std::move(page)))->get();
}

std::unique_ptr<CachedPage> PageSubtreeKeys::make(const RouteMatch& match)
{
    const PageSpec& spec = match.spec;
    auto page = std::make_unique<CachedPage>();
    const PageContext context = m_newContext ? m_newContext() : PageContext {};
    page->repository = context.repository;
    QVariantList holders;
    for (const HolderSpec& holderSpec : spec.holders) {
        const HolderFactory* factory = m_catalog.holderFactory(holderSpec.type);
        std::unique_ptr<QObject> holder = factory ? (*factory)(holderSpec, context) : nullptr;
        if (!holder) {
            logger().warning(QStringLiteral("No %1 for route %2").arg(holderSpec.type, match.route->name));
            close(*page);
            return nullptr;
        }
        QQmlEngine::setObjectOwnership(holder.get(), QQmlEngine::CppOwnership);
        holders.append(QVariant::fromValue(holder.get()));
        page->holders.push_back(std::move(holder));
    }

    QObject* created = nullptr;
    if (spec.page.isEmpty()) {
        created = new QQuickItem;
    } else {
        const auto url = m_catalog.component(spec.page);
        QQmlComponent component(&m_engine, url.value_or(QUrl()));
        created = url ? component.beginCreate(m_engine.rootContext()) : nullptr;
        if (!created) {
            logger().warning(
                QStringLiteral("Page %1 could not be made: %2").arg(spec.page, component.errorString()));
            close(*page);
            return nullptr;
        }
        setIfDeclared(created, "router", QVariant::fromValue(static_cast<QObject*>(m_router.data())));
        setIfDeclared(created, "pageKey", match.pageKey);
        setIfDeclared(created, "arguments", spec.arguments);
        setIfDeclared(created, "holders", holders);
        setIfDeclared(created, "activity", QVariant::fromValue(static_cast<QObject*>(context.activity)));
        setIfDeclared(created, "filters", QVariant::fromValue(static_cast<QObject*>(context.filters)));
        setIfDeclared(created, "favorites", QVariant::fromValue(static_cast<QObject*>(context.favorites)));
        component.completeCreate();
    }
    page->item = qobject_cast<QQuickItem*>(created);
    if (!page->item) {
        logger().warning(QStringLiteral("Page %1 is not an item").arg(spec.page));
        delete created;
        close(*page);
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(page->item, QQmlEngine::CppOwnership);
    return page;
}

void PageSubtreeKeys::prune(const QSet<QString>& liveKeys)
{
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        if (liveKeys.contains(it.key())) {
            ++it;
            continue;
        }
        const std::shared_ptr<CachedPage> page = *it;
        it = m_pages.erase(it);
        close(*page);
    }
}

} // namespace tavlo
