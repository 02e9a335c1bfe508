/*
 * Drives a BrowserController as a real view would. setAddress replaces the controller outright;
 * showPage and clickTelephoneLink dereference it, so setAddress must run first.
 */
#include "SampleBrowser.h"

namespace tavlo::samples {

void SampleBrowser::setAddress(const QString& address)
{
    m_address = address;
    m_browser = std::make_unique<BrowserController>(BrowserPageRequest {.url = address}, *this);
    emit browserChanged();
}

void SampleBrowser::showPage(const QUrl& url, const QString& title)
{
    m_browser->pageStarted(url);
    m_browser->showTitle(title);
    m_browser->progressChanged(100);
}

void SampleBrowser::clickTelephoneLink()
{
    m_browser->acceptsNavigation(QUrl(QStringLiteral("tel:+86-10-5555-0100")), true, true);
}

QString SampleBrowser::handlerFor(const QString& scheme) const
{
    return scheme == u"tel" ? QStringLiteral("Phone") : QString();
}

} // namespace tavlo::samples
