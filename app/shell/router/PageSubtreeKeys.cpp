/*
 * Builds and caches each route's page by page key. The catalog's factory makes the page object
 * from a fresh PageContext, that object's properties become the initial properties of the
 * registered QML component, and a QQmlIncubator creates the item synchronously or asynchronously.
 * Finished pages live in m_pages, builds in progress in m_incubating, and keys held by sheets in
 * m_held. follow ties the cache to the router, which then prunes every page not reachable and not
 * held. close tears a page down in order: its holders, its repository, then its item once no
 * layout shows it.
 */
#include "shell/router/PageSubtreeKeys.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/http/ApiRepository.h"
#include "logic/base/CubitBase.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QTimer>

namespace tavlo {
namespace {

void close(CachedPage& page)
{
    if (page.page) {
        // Only direct CubitBase children are closed; these are the state holders the factory
        // attached to the page object.
        for (CubitBase* holder : page.page->findChildren<CubitBase*>(Qt::FindDirectChildrenOnly))
            holder->close();
    }
    // The repository is closed even when no item was ever made, as after a failed factory or
    // component.
    if (page.repository)
        page.repository->close();
    QQuickItem* item = page.item;
    if (!item)
        return;
    // What the page is made with goes with its item, so that none of the
    // item's bindings sees it gone while the item still shows.
    if (page.page)
        page.page.release()->setParent(item);
    // With no visual parent nothing shows the item, so it can be deleted at once.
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

// Each property the page object adds to QObject, by name: what the QML page
// is made with.
QVariantMap initialProperties(const QObject& page)
{
    QVariantMap properties;
    const QMetaObject* meta = page.metaObject();
    // For example, a page object with properties userId and timeline yields {userId, timeline},
    // while objectName, inherited from QObject, is left out.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        properties.insert(QString::fromLatin1(property.name()), property.read(&page));
    }
    return properties;
}

Failure pageFailure(const QString& detail)
{
    return Failure::withMessage(Failure::Kind::Internal, AppTexts::pageCouldNotOpen(), detail);
}

} // namespace

// Carries one page through incubation; the cached page and its Done stay with it until
// statusChanged reports the end.
class PageSubtreeKeys::Incubation : public QQmlIncubator {
public:
    Incubation(IncubationMode mode, std::function<void(Incubation&)> finished)
        : QQmlIncubator(mode)
        , m_finished(std::move(finished))
    {
    }

    std::unique_ptr<CachedPage> page;
    Done done;

protected:
    void statusChanged(Status status) override
    {
        // Only Ready and Error end a build; intermediate statuses are ignored.
        if (status == Ready || status == Error)
            m_finished(*this);
    }

private:
    std::function<void(Incubation&)> m_finished;
};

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
    // Running builds are cancelled first, which clears their callbacks so none of them finishes
    // into the cache being torn down.
    cancelBuilds();
    // This releases incubators that were kept alive until their statusChanged returned.
    m_finished.clear();
    // A page a sheet still holds goes too, its object with its item, so that
    // none of the item's bindings reads it gone while the sheet still shows.
    m_held.clear();
    reset();
}

void PageSubtreeKeys::follow(MainRouter& router)
{
    m_router = &router;
    router.setPageCache(this);
    // Every router change drops the cached pages whose keys neither the configuration nor the
    // branch matches still use.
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

void PageSubtreeKeys::build(const RouteMatch& match, Done done)
{
    // The build is asynchronous, so done may run after this returns, once the item is ready or has
    // failed.
    start(match, false, std::move(done));
}

// On a miss this builds synchronously and returns the page if it finished; a failure is only
// logged, and null is returned.
CachedPage* PageSubtreeKeys::of(const RouteMatch& match)
{
    if (CachedPage* page = find(match.pageKey))
        return page;
    start(match, true, [&match](const std::optional<Failure>& failure) {
        if (failure)
            logger().warning(
                QStringLiteral("Page of %1 could not be made: %2").arg(match.route->name, failure->detail));
    });
    return find(match.pageKey);
}

QQuickItem* PageSubtreeKeys::hold(const RouteMatch& match, const Done& done)
{
    // The key is marked held before building so that a prune during the build keeps it; a failed
    // build unmarks it.
    m_held.insert(match.pageKey);
    std::optional<Failure> failure;
    start(match, true, [&failure](const std::optional<Failure>& result) { failure = result; });
    CachedPage* page = find(match.pageKey);
    if (!page || failure) {
        m_held.remove(match.pageKey);
        // When no failure was reported but no page exists, the synchronous build did not finish
        // inside the call.
        done(failure.value_or(
            pageFailure(QStringLiteral("The page of %1 was not made at once").arg(match.location))));
        return nullptr;
    }
    done(std::nullopt);
    return page->item;
}

// Only a held page showing that item is dropped; any other item is ignored.
void PageSubtreeKeys::release(QQuickItem* item)
{
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if ((*it)->item != item || !m_held.contains(it.key()))
            continue;
        m_held.remove(it.key());
        const std::shared_ptr<CachedPage> page = *it;
        m_pages.erase(it);
        close(*page);
        return;
    }
}

void PageSubtreeKeys::start(const RouteMatch& match, bool now, Done done)
{
    // A build already running for this key is abandoned: its done is cleared so it never answers,
    // and its page is closed.
    if (const auto running = m_incubating.take(match.pageKey)) {
        running->done = nullptr;
        running->clear();
        close(*running->page);
    }
    auto page = std::make_unique<CachedPage>();
    // The empty page is a bare item with no factory or component, so it is ready at once.
    if (std::holds_alternative<EmptyPageRequest>(match.request)) {
        page->item = new QQuickItem;
        // The cache, not the QML engine, owns the item; close is what destroys it.
        QQmlEngine::setObjectOwnership(page->item, QQmlEngine::CppOwnership);
        m_pages.insert(match.pageKey, std::move(page));
        done(std::nullopt);
        return;
    }
    const PageRegistration* registration = m_catalog.find(match.request);
    if (!registration) {
        done(Failure::withMessage(Failure::Kind::Internal, AppTexts::pageNotBuiltYet(),
            QStringLiteral("%1 of route %2 is not built yet")
                .arg(pageNameOf(match.request), match.route->name)));
        return;
    }
    // Without a context source the page gets a default context, but the router and key are always
    // filled in here.
    PageContext context = m_newContext ? m_newContext() : PageContext {};
    context.router = m_router;
    context.pageKey = match.pageKey;
    // The page keeps the context's repository so that close can close it with the page.
    page->repository = context.repository;
    // A throwing factory becomes a Failure that carries the exception, and the partly made page is
    // closed.
    try {
        page->page = registration->build(match.request, context);
    } catch (...) {
        close(*page);
        done(Failure::of(std::current_exception()));
        return;
    }
    if (!page->page) {
        close(*page);
        done(pageFailure(pageNameOf(match.request) + QStringLiteral(" made no page object")));
        return;
    }
    QQmlComponent& component = componentOf(registration->component);
    if (component.isError()) {
        close(*page);
        done(pageFailure(component.errorString()));
        return;
    }

    // The key is copied because the callback may run long after match is gone.
    const QString key = match.pageKey;
    auto incubation = std::make_shared<Incubation>(
        now ? QQmlIncubator::Synchronous : QQmlIncubator::Asynchronous, [this, key](Incubation& finished) {
            // A build that was replaced or cancelled is no longer the map's entry for its key, so
            // its late finish is ignored.
            const std::shared_ptr<Incubation> self = m_incubating.value(key);
            if (self.get() != &finished)
                return;
            m_incubating.remove(key);
            // The incubator is still on the stack; it goes once it returned.
            m_finished.push_back(self);
            // The clear runs on a later event-loop turn, after the incubator's statusChanged has
            // returned.
            QTimer::singleShot(0, this, [this] { m_finished.clear(); });
            std::unique_ptr<CachedPage> built = std::move(self->page);
            // done is taken out of the incubation so it can run at most once.
            const Done whenDone = std::exchange(self->done, nullptr);
            QObject* object = self->status() == QQmlIncubator::Ready ? self->object() : nullptr;
            built->item = qobject_cast<QQuickItem*>(object);
            if (!built->item) {
                QStringList errors;
                for (const QQmlError& error : self->errors())
                    errors.append(error.toString());
                // An object that was made but is not an item is deleted here, since the cache
                // keeps only items.
                delete object;
                close(*built);
                if (whenDone)
                    whenDone(pageFailure(
                        errors.isEmpty() ? QStringLiteral("The page is not an item") : errors.join(u'\n')));
                return;
            }
            QQmlEngine::setObjectOwnership(built->item, QQmlEngine::CppOwnership);
            m_pages.insert(key, std::move(built));
            if (whenDone)
                whenDone(std::nullopt);
        });
    // The properties are read before the page object moves into the incubation; they feed the QML
    // page's required properties of the same names.
    incubation->setInitialProperties(initialProperties(*page->page));
    incubation->page = std::move(page);
    incubation->done = std::move(done);
    m_incubating.insert(key, incubation);
    // of and hold look for the page right after this returns, and find it only if a Synchronous
    // incubation finished inside create.
    component.create(*incubation, m_engine.rootContext());
}

void PageSubtreeKeys::cancelBuilds()
{
    // The map is swapped out first, so no cleared incubator's finish callback can find its entry.
    const auto running = std::exchange(m_incubating, {});
    for (const std::shared_ptr<Incubation>& incubation : running) {
        incubation->done = nullptr;
        incubation->clear();
        if (incubation->page)
            close(*incubation->page);
    }
}

QQmlComponent& PageSubtreeKeys::componentOf(const QUrl& url)
{
    // Components are made once per URL on first use, kept for later pages, and parented to this
    // object.
    QQmlComponent*& component = m_components[url];
    if (!component)
        component = new QQmlComponent(&m_engine, url, QQmlComponent::PreferSynchronous, this);
    return *component;
}

void PageSubtreeKeys::prune(const QSet<QString>& liveKeys)
{
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        // A held page survives pruning, whatever the router shows, until release drops it.
        if (liveKeys.contains(it.key()) || m_held.contains(it.key())) {
            ++it;
            continue;
        }
        // The page is taken out of the map before it is closed, so the map never lists a closed
        // page.
        const std::shared_ptr<CachedPage> page = *it;
        it = m_pages.erase(it);
        close(*page);
    }
}

} // namespace tavlo
