/*
 * Turns one BrowseEntry into the values a widget's QML view reads. setEntry trims the statuses to
 * the family's count and builds the title, symbol, open URL, backdrop and one WidgetCell per
 * status, then marks the content unarranged. The view measures its texts and calls arrange, which
 * picks one of the family's arrangements. Every picture goes into the shared WidgetImageStore
 * through keep, and its URL is released on the next setEntry and on destruction, so the store
 * holds only the current entry's images. dumpText writes the outcome as tab-separated lines.
 */
#include "BrowseWidgetContent.h"

#include "BackdropImage.h"
#include "RelativeTime.h"
#include "WidgetHeader.h"
#include "WidgetImages.h"
#include "WidgetOpenUrl.h"

#include "common/ControlEscapes.h"

#include <QCoreApplication>

namespace tavlo {

namespace {

// Pictures are kept at twice the size they are drawn, for sharp HiDPI screens.
constexpr int kPictureScale = 2;
// The thumbnail's square side and corner radius, in view units before kPictureScale is applied.
constexpr int kThumbnailSide = 48;
constexpr qreal kThumbnailRadius = 6;

// Control characters and line breaks are escaped so each dumped fact stays on its own
// tab-separated line.
QString printable(const QString& text)
{
    return escapedControls(text, LineBreaks::Escaped);
}

} // namespace

BrowseWidgetContent::BrowseWidgetContent(WidgetFamily family, const ThumbnailCache& thumbnails,
    std::shared_ptr<WidgetImageStore> images, QObject* parent)
    : QObject(parent)
    , m_family(family)
    , m_thumbnails(thumbnails)
    , m_images(std::move(images))
{
}

BrowseWidgetContent::~BrowseWidgetContent()
{
    releaseImages();
}

void BrowseWidgetContent::setEntry(const BrowseEntry& entry)
{
    // The previous entry's pictures go back to the store before new ones are kept, so repeated
    // updates do not pile up images.
    releaseImages();
    m_entry = entry;
    // The host never hands more, but a view draws no more than its family shows.
    m_entry.statuses = entry.statuses.mid(0, statusCount(m_family));
    m_title = displayTitle(m_entry.feed);
    m_symbol = headerSymbol(m_entry.feed.kind);
    m_backdrop.clear();
    // The backdrop is fetched at twice the family size and rounded with the widget radius scaled
    // the same way; backdropImage gives none to families other than small.
    if (const auto picture = backdropImage(m_family, m_entry, m_thumbnails, size() * kPictureScale))
        m_backdrop = keep(roundedFill(*picture, picture->size(), kCornerRadius * kPictureScale));
    const bool photoIsBackdrop = !m_backdrop.isEmpty();
    m_widgetUrl.clear();
    // On a small widget the whole widget opens its first status; other families' widget URL
    // carries no status id, and their cells get their own links below.
    const bool firstStatusLink = small() && !m_entry.statuses.isEmpty();
    if (const auto url = widgetOpenURL(m_entry.feed,
            firstStatusLink ? QList<std::pair<QString, QString>> {{QStringLiteral("statusId"),
                m_entry.statuses.first().id}}
                            : QList<std::pair<QString, QString>> {}))
        m_widgetUrl = *url;
    m_cells.clear();
    for (const BrowseStatus& status : std::as_const(m_entry.statuses)) {
        WidgetCell cell;
        cell.statusId = status.id;
        // A status without a display name shows its user id instead.
        cell.name = status.name.isEmpty() ? status.userId : status.name;
        cell.text = status.text;
        // Only larger families draw per-cell thumbnails and links; a small cell has neither.
        if (!small()) {
            const QSize drawn(kThumbnailSide * kPictureScale, kThumbnailSide * kPictureScale);
            if (const auto photo = m_thumbnails.loadThumbnail(status.id, drawn); photo && !photo->isNull())
                cell.thumbnail = keep(roundedFill(*photo, drawn, kThumbnailRadius * kPictureScale));
            if (const auto link = widgetOpenURL(m_entry.feed, {{QStringLiteral("statusId"), status.id}}))
                cell.link = *link;
        }
        const bool drawsPhoto = !cell.thumbnail.isEmpty();
        // The symbol appears only when nothing else shows the photo: a medium cell whose thumbnail
        // failed to load but whose status has a photo gets it, while a small widget already
        // showing a backdrop does not.
        cell.photoSymbol = !drawsPhoto && !photoIsBackdrop && !status.photo.isEmpty();
        // A drawn thumbnail takes the time's place, so the time stays empty.
        if (!drawsPhoto)
            cell.time = relativeTimeText(status.createdAt, m_entry.date);
        m_cells.append(QVariant::fromValue(cell));
    }
    // A new entry needs new measurements; arranged() stays false until the view calls arrange
    // again.
    m_arranged = false;
    emit entryChanged();
}

QList<int> BrowseWidgetContent::smallLineCounts() const
{
    QList<int> counts;
    // The line counts come from the small family's arrangements for a single status, in the order
    // they are listed.
    for (const WidgetArrangement& candidate : candidateArrangements(WidgetFamily::Small, 1))
        counts.append(candidate.textLimit);
    return counts;
}

QString BrowseWidgetContent::emptyText() const
{
    return qtTrId("widget.empty");
}

QString BrowseWidgetContent::photoLabel() const
{
    return qtTrId("status.hasPhoto");
}

void BrowseWidgetContent::arrange(
    qreal header, const QList<qreal>& smallCells, const QList<qreal>& cells, qreal available)
{
    // chooseArrangement gets the status count and the measured heights; arrangementChanged fires
    // only on a real change, while arrangedNow fires every time.
    const WidgetArrangement chosen
        = chooseArrangement(m_family, int(m_entry.statuses.size()), {header, smallCells, cells}, available);
    m_arranged = true;
    if (chosen != m_arrangement) {
        m_arrangement = chosen;
        emit arrangementChanged();
    }
    emit arrangedNow();
}

QString BrowseWidgetContent::symbolSource(const QString& name, const QColor& color) const
{
    return symbolUrl(name, color);
}

QString BrowseWidgetContent::dumpText() const
{
    QString text;
    text += QStringLiteral("family\t%1\n").arg(widgetFamilyText(m_family));
    text += QStringLiteral("title\t%1\n").arg(printable(m_title));
    text += QStringLiteral("symbol\t%1\n").arg(m_symbol);
    text += QStringLiteral("url\t%1\n").arg(QString::fromUtf8(m_widgetUrl.toEncoded()));
    text += QStringLiteral("backdrop\t%1\n").arg(m_backdrop.isEmpty() ? u"no" : u"yes");
    // An empty entry ends the dump after its empty text, with no arrangement or cell lines.
    if (empty()) {
        text += QStringLiteral("empty\t%1\n").arg(emptyText());
        return text;
    }
    text += QStringLiteral("arrangement\tstatuses %1\tlines %2\trows %3\n")
                .arg(m_arrangement.statuses)
                .arg(m_arrangement.textLimit)
                .arg(m_arrangement.rows);
    // Only the shown statuses are dumped, bounded also by the cell list in case the arrangement
    // counts more than there are cells.
    for (int i = 0; i < m_arrangement.statuses && i < m_cells.size(); ++i) {
        const auto cell = m_cells[i].value<WidgetCell>();
        // In two columns the first rows cells fill the left column; with rows 3, cells 0 to 2 are
        // left and 3 onward are right.
        const QString column = !twoColumns() ? QStringLiteral("-")
            : i < m_arrangement.rows         ? QStringLiteral("left")
                                             : QStringLiteral("right");
        const QString photo = !cell.thumbnail.isEmpty() ? QStringLiteral("thumbnail")
            : cell.photoSymbol                          ? QStringLiteral("symbol")
                                                        : QStringLiteral("-");
        text += QStringLiteral("cell\t%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                    .arg(column, printable(cell.statusId), printable(cell.name), cell.time, photo,
                        QString::fromUtf8(cell.link.toEncoded()), printable(cell.text));
    }
    return text;
}

void BrowseWidgetContent::releaseImages()
{
    for (const QString& url : std::as_const(m_imageUrls))
        m_images->release(url);
    m_imageUrls.clear();
}

// Each stored image's URL is recorded so that releaseImages can hand it back later.
QString BrowseWidgetContent::keep(const QImage& image)
{
    const QString url = m_images->put(image);
    m_imageUrls.append(url);
    return url;
}

} // namespace tavlo
