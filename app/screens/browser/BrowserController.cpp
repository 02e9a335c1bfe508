/*
 * Holds what the in-app browser shows and makes its decisions from what the web view reports. The
 * constructor settles the first address once. acceptsNavigation gates each navigation: it raises
 * main-frame http through the shared HttpsRaise and lets other schemes reach ExternalApps only
 * after asking. The page and certificate reports update the address and the lock; a certificate
 * failure is remembered by URL until the next page starts. Every change of what is shown emits
 * changed.
 */
#include "screens/browser/BrowserController.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "screens/browser/ExternalApps.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavlo {
namespace {

// Schemes the web view handles itself; a link of any other scheme belongs
// to another application or to nobody.
bool isViewScheme(const QUrl& url)
{
    return isWebAddress(url) || isLocalizedContent(url);
}

// The engine names a refused link of another scheme as if it loaded; the
// page shown is still the one before.
bool isRefusedScheme(const QUrl& url)
{
    // An invalid URL does not count as refused, so it still replaces the shown address.
    return url.isValid() && !isViewScheme(url);
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // Ports compare as given, so -1 (no port) and an explicit default port differ.
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

} // namespace

BrowserController::BrowserController(const BrowserPageRequest& request, ExternalApps& apps, QObject* parent)
    : QObject(parent)
    , m_apps(apps)
    , m_title(AppTexts::commonLoading())
{
    // A refused text leaves m_firstUrl empty and sets the error instead. The first address gets
    // the same raise as later navigations, so its host counts as raised.
    if (const auto first = firstAddress(request.url))
        m_firstUrl = m_raise.upgradeToHttps(*first);
    else
        m_addressError = AppTexts::browserAddressRefused(request.url);
}

bool BrowserController::acceptsNavigation(const QUrl& url, bool mainFrame, bool userClicked)
{
    // Nothing vouches for where the engine would send it.
    if (!url.isValid())
        return false;
    // A local file may fill a subframe but never the main frame.
    if (url.scheme() == u"file") {
        if (mainFrame)
            logger().info(QStringLiteral("Refused to open a local file in the browser"));
        return !mainFrame;
    }
    if (mainFrame) {
        // The raised address loads as a new request and this navigation is refused. Because the
        // host is now in the raised set, a later http address on it passes.
        const QUrl raised = m_raise.upgradeToHttps(url);
        if (raised != url) {
            emit loadRequested(raised);
            return false;
        }
    }
    if (isViewScheme(url))
        return true;
    // The engine would hand an accepted link of another scheme to the
    // desktop itself; such a link leaves only through offerExternal.
    if (!isWellFormedScheme(url.scheme()) || m_apps.handlerFor(url.scheme()).isEmpty())
        return false;
    // A subframe, or a main-frame link the user did not click, is only logged.
    if (mainFrame && userClicked)
        offerExternal(url);
    else
        logger().info(
            QStringLiteral("A page asked for a \"%1\" link without a click; refused").arg(url.scheme()));
    return false;
}

void BrowserController::pageStarted(const QUrl& url)
{
    // The engine reports a refused scheme as started; ignoring it keeps the previous page's
    // address and lock.
    if (isRefusedScheme(url))
        return;
    // A new page clears the failed certificate and the progress, so the lock shows closed for
    // https until a failure arrives.
    m_failedCertificate.clear();
    m_progress = 0.0;
    setAddress(url, lockSignFor(url, false));
}

void BrowserController::addressChanged(const QUrl& url)
{
    if (isRefusedScheme(url))
        return;
    // The lock opens when the failed certificate has the same scheme, host and port as the
    // address.
    setAddress(url, lockSignFor(url, sameOrigin(url, m_failedCertificate)));
}

void BrowserController::pageFinished(const QUrl& url)
{
    addressChanged(url);
}

void BrowserController::certificateFailed(const QUrl& url)
{
    m_failedCertificate = url;
    // Weighs the shown address again against the new failure; if they share an origin, the lock
    // turns open.
    addressChanged(m_address);
}

void BrowserController::progressChanged(int percent)
{
    // Clamped to 0 to 100 and stored as a fraction: 150 gives 1.0 and 45 gives 0.45.
    m_progress = std::clamp(percent, 0, 100) / 100.0;
    emit changed();
}

void BrowserController::showTitle(const QString& title)
{
    // An empty title keeps the last one, starting with the loading text.
    if (title.isEmpty())
        return;
    m_title = title;
    emit changed();
}

void BrowserController::copyLink()
{
    if (!hasAddress())
        return;
    // The snack bar is shown even when no clipboard is returned.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_address.toString());
    emit snackBarShown(AppTexts::browserLinkCopied());
}

void BrowserController::openOutside()
{
    // Before any address is shown, the first address is used. When that is empty as well, as after
    // a refused first text, nothing happens.
    const QUrl url = hasAddress() ? m_address : m_firstUrl;
    if (url.isEmpty())
        return;
    // Web addresses open at once without asking; files and malformed schemes are only logged; any
    // other scheme is offered first.
    if (isWebAddress(url))
        openExternal(url);
    else if (url.scheme() == u"file" || !isWellFormedScheme(url.scheme()))
        logger().info(
            QStringLiteral("Refused to hand a \"%1\" address to another application").arg(url.scheme()));
    else
        offerExternal(url);
}

void BrowserController::openExternal(const QUrl& url)
{
    // As an invokable, it repeats the scheme checks itself before handing the URL on.
    if (url.scheme() == u"file" || !isWellFormedScheme(url.scheme()))
        return;
    // A failed launch is reported as having no application for the scheme.
    if (!m_apps.open(url))
        emit snackBarShown(AppTexts::browserNoApplication(url.scheme()));
}

void BrowserController::setAddress(const QUrl& url, LockSign lock)
{
    m_address = url;
    m_lock = lock;
    emit changed();
}

void BrowserController::offerExternal(const QUrl& url)
{
    const QString handler = m_apps.handlerFor(url.scheme());
    // The handler is looked up again here, so a scheme no application claims by now gets the snack
    // bar rather than an offer.
    if (handler.isEmpty()) {
        emit snackBarShown(AppTexts::browserNoApplication(url.scheme()));
        return;
    }
    emit externalOffered(AppTexts::browserExternalTitle(),
        AppTexts::browserExternalQuestion(handler, url.scheme(), url.toDisplayString()), url);
}

} // namespace tavlo
