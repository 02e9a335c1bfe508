#include "shell/router/PageCatalog.h"

namespace tavlo {

void PageCatalog::registerPage(const QString& page, const QUrl& component)
{
    m_pages.insert(page, component);
}

void PageCatalog::registerHolder(const QString& type, HolderFactory factory)
{
    m_holders.insert(type, std::move(factory));
}

std::optional<QUrl> PageCatalog::component(const QString& page) const
{
    const auto found = m_pages.constFind(page);
    if (found == m_pages.cend())
        return std::nullopt;
    return *found;
}

const HolderFactory* PageCatalog::holderFactory(const QString& type) const
{
    const auto found = m_holders.constFind(type);
    return found == m_holders.cend() ? nullptr : &*found;
}

QString PageCatalog::missingPart(const PageSpec& spec) const
{
    if (!spec.page.isEmpty() && !m_pages.contains(spec.page))
        return QStringLiteral("page ") + spec.page;
    for (const HolderSpec& holder : spec.holders) {
        if (!m_holders.contains(holder.type))
            return QStringLiteral("holder ") + holder.type;
    }
    return {};
}

} // namespace tavlo
