#pragma once

#include "shell/router/PageContext.h"
#include "shell/router/PageRequests.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <variant>

namespace tavlo {

// Builds a page's object from its request: the page's state holders (as its
// children) and its arguments, as typed properties. Its QML page declares a
// `required property` of the same name and type for each of them and is
// made with their values. Throws, or answers null, when it cannot be built.
template<class Request>
using PageFactory
    = std::function<std::unique_ptr<QObject>(const Request& request, const PageContext& context)>;

// One registered page: its QML component and its factory.
struct PageRegistration {
    QUrl component;
    std::function<std::unique_ptr<QObject>(const PageRequest& request, const PageContext& context)> build;
    // The request a page is built from when nothing is asked of it.
    PageRequest plainRequest;
};

// The pages that exist, one per request type. A route whose request type has
// no page registered still matches; the router refuses to go there.
class PageCatalog {
public:
    template<class Request> void registerPage(const QUrl& component, PageFactory<Request> factory)
    {
        m_pages.at(PageRequest(Request {}).index()) = PageRegistration {.component = component,
            .build = [factory = std::move(factory)](const PageRequest& request,
                         const PageContext& context) { return factory(std::get<Request>(request), context); },
            .plainRequest = Request {}};
    }

    // The page the request is for; null when it is not built yet.
    const PageRegistration* find(const PageRequest& request) const;
    // Every registered page.
    QList<const PageRegistration*> registrations() const;

private:
    std::array<std::optional<PageRegistration>, std::variant_size_v<PageRequest>> m_pages;
};

} // namespace tavlo
