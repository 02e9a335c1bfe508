/*
 * Clipboard, screenshot and map actions for the status detail page. The static helpers build a
 * status's link, its plain text and a map address. copyLink and copyText put their result on the
 * clipboard and return the confirmation sentence. saveScreenshot detaches saveScreenshotNow, whose
 * outcome reaches QML only through screenshotSaved.
 */
#include "screens/status/StatusDetailActions.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/MediaFiles.h"
#include "logic/parser/HtmlFragment.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace tavlo {

namespace {

void putOnClipboard(const QString& text)
{
    // Without a clipboard nothing is copied, yet the callers still return their confirmation
    // sentence.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

QString StatusDetailActions::statusLink(const QString& webHost, const QString& statusId)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(webHost);
    // The id is percent-encoded first, so an id such as "a/b" stays one path segment,
    // "/statuses/a%2Fb"; tolerant mode takes that encoding as given.
    url.setPath(QStringLiteral("/statuses/") + QString::fromLatin1(QUrl::toPercentEncoding(statusId)),
        QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

QString StatusDetailActions::plainText(const Status& status)
{
    QString text;
    // A status without text parses an empty string; the nodes' texts are joined with nothing
    // between them.
    const HtmlFragment fragment = HtmlFragment::parse(status.text.value_or(QString()));
    for (const HtmlFragment::Node& node : fragment.nodes())
        text += node.text;
    return text;
}

QString StatusDetailActions::locationAddress(const StatusListItem& item)
{
    // Both coordinates are needed; if either is missing the address is empty.
    if (!item.latitude() || !item.longitude())
        return {};
    QUrlQuery query;
    // Ten significant digits keep the coordinates' precision, so 48.8583701 and 2.2944813 are
    // joined as "48.8583701,2.2944813".
    query.addQueryItem(QStringLiteral("ll"),
        QString::number(*item.latitude(), 'g', 10) + u',' + QString::number(*item.longitude(), 'g', 10));
    query.addQueryItem(QStringLiteral("q"), QStringLiteral("Location"));
    QUrl url(QStringLiteral("https://maps.apple.com/"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString StatusDetailActions::copyLink(const StatusListItem& item) const
{
    putOnClipboard(statusLink(m_webHost, item.status().id));
    return AppTexts::statusDetailLinkCopied();
}

QString StatusDetailActions::copyText(const StatusListItem& item) const
{
    putOnClipboard(plainText(item.status()));
    return AppTexts::statusDetailTextCopied();
}

void StatusDetailActions::saveScreenshot(const QImage& image, const QString& statusId)
{
    // A failure thrown out of the save is logged and still reported as a failed save.
    detach(saveScreenshotNow(image, statusId), this, [this](const Failure& failure) {
        logger().error(QStringLiteral("Share error"), failure);
        emit screenshotSaved(false, AppTexts::commonSaveFailed());
    });
}

QCoro::Task<bool> StatusDetailActions::saveScreenshotNow(QImage image, QString statusId)
{
    // The guard lets the outcome be logged even after the object is gone, while the signal is
    // emitted only when it still exists.
    const QPointer<StatusDetailActions> self(this);
    const SaveResult saved = co_await MediaFiles::saveScreenshot(std::move(image), std::move(statusId));
    if (saved.success) {
        logger().info(QStringLiteral("Capture success: ") + QFileInfo(saved.path).fileName());
        logger().info(QStringLiteral("Save success"));
    } else {
        logger().debug(QStringLiteral("Save error ") + saved.error);
    }
    if (self)
        emit self->screenshotSaved(
            saved.success, saved.success ? AppTexts::commonSavedToDownloads() : AppTexts::commonSaveFailed());
    co_return saved.success;
}

} // namespace tavlo
