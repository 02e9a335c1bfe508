#pragma once

#include "shell/router/PageContext.h"
#include "shell/router/PageSpec.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// Makes one state holder for a page; null when the arguments do not fit.
using HolderFactory
    = std::function<std::unique_ptr<QObject>(const HolderSpec& spec, const PageContext& context)>;

// The pages and state holders that exist: each page registers its QML
// component under its name, each holder type its factory. A route whose page
// or holders are not registered still matches; the router does not go there.
class PageCatalog {
public:
    void registerPage(const QString& page, const QUrl& component);
    void registerHolder(const QString& type, HolderFactory factory);

    // The page's component; none when no page of that name is registered.
    std::optional<QUrl> component(const QString& page) const;
    const HolderFactory* holderFactory(const QString& type) const;

    // What a PageSpec needs that is not registered ("page TimelinePage",
    // "holder MentionsCubit"); empty when it can be built. One without a
    // page name is an empty item and needs no component.
    QString missingPart(const PageSpec& spec) const;

private:
    QHash<QString, QUrl> m_pages;
    QHash<QString, HolderFactory> m_holders;
};

} // namespace tavlo
