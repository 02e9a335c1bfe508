#pragma once

#include "BrowseProvider.h"
#include "WidgetArrangement.h"

#include <QObject>
#include <QQmlEngine>
#include <QSize>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace tavlo {

class ThumbnailCache;
class WidgetImageStore;

// One status as a cell draws it.
struct WidgetCell {
    Q_GADGET
    QML_VALUE_TYPE(widgetCell)
    Q_PROPERTY(QString statusId MEMBER statusId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    // The relative time; "" when the photo stands in for it or there is no date.
    Q_PROPERTY(QString time MEMBER time FINAL)
    // The photo symbol beside the name: a photo URL but no picture drawn.
    Q_PROPERTY(bool photoSymbol MEMBER photoSymbol FINAL)
    // The drawn photo's image URL, or "".
    Q_PROPERTY(QString thumbnail MEMBER thumbnail FINAL)
    // What a tap opens; empty when no link can be built.
    Q_PROPERTY(QUrl link MEMBER link FINAL)
    Q_PROPERTY(bool linked READ linked FINAL)

public:
    QString statusId;
    QString name;
    QString text;
    QString time;
    bool photoSymbol = false;
    QString thumbnail;
    QUrl link;

    bool linked() const { return !link.isEmpty(); }
};

// What a widget view shows of one entry, decided here so the QML only draws:
// the header, the cells, the backdrop, the links, and which of the family's
// arrangements fits the heights the view measured.
class BrowseWidgetContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the widget's view factory")
    Q_PROPERTY(QSize size READ size CONSTANT FINAL)
    Q_PROPERTY(bool small READ small CONSTANT FINAL)
    Q_PROPERTY(bool twoColumns READ twoColumns CONSTANT FINAL)
    // The widget's own margins on every edge; also the gap between columns.
    Q_PROPERTY(int margin READ margin CONSTANT FINAL)
    Q_PROPERTY(int cornerRadius READ cornerRadius CONSTANT FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY entryChanged FINAL)
    Q_PROPERTY(QUrl widgetUrl READ widgetUrl NOTIFY entryChanged FINAL)
    Q_PROPERTY(bool hasWidgetUrl READ hasWidgetUrl NOTIFY entryChanged FINAL)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY entryChanged FINAL)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY entryChanged FINAL)
    // The small family's candidate line counts, 8 down to 2.
    Q_PROPERTY(QList<int> smallLineCounts READ smallLineCounts CONSTANT FINAL)
    Q_PROPERTY(int textLimit READ textLimit NOTIFY arrangementChanged FINAL)
    Q_PROPERTY(int shownStatuses READ shownStatuses NOTIFY arrangementChanged FINAL)
    Q_PROPERTY(int rows READ rows NOTIFY arrangementChanged FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(QString photoLabel READ photoLabel CONSTANT FINAL)

public:
    static constexpr int kMargin = 16;
    static constexpr int kCornerRadius = 20;

    BrowseWidgetContent(WidgetFamily family, const ThumbnailCache& thumbnails,
        std::shared_ptr<WidgetImageStore> images, QObject* parent = nullptr);
    ~BrowseWidgetContent() override;

    void setEntry(const BrowseEntry& entry);

    WidgetFamily family() const { return m_family; }
    QSize size() const { return widgetFamilySize(m_family); }
    bool small() const { return m_family == WidgetFamily::Small; }
    bool twoColumns() const { return m_family == WidgetFamily::ExtraLarge; }
    int margin() const { return kMargin; }
    int cornerRadius() const { return kCornerRadius; }
    bool empty() const { return m_entry.statuses.isEmpty(); }
    QString title() const { return m_title; }
    QString symbol() const { return m_symbol; }
    QUrl widgetUrl() const { return m_widgetUrl; }
    bool hasWidgetUrl() const { return !m_widgetUrl.isEmpty(); }
    QString backdrop() const { return m_backdrop; }
    QVariantList cells() const { return m_cells; }
    QList<int> smallLineCounts() const;
    int textLimit() const { return m_arrangement.textLimit; }
    int shownStatuses() const { return m_arrangement.statuses; }
    int rows() const { return m_arrangement.rows; }
    const WidgetArrangement& arrangement() const { return m_arrangement; }
    bool arranged() const { return m_arranged; }
    QString emptyText() const;
    QString photoLabel() const;

    // The view's measurements: the header row, the small family's cell at
    // each line count, every cell at its width, and the height inside the margins.
    Q_INVOKABLE void arrange(
        qreal header, const QList<qreal>& smallCells, const QList<qreal>& cells, qreal available);
    // A symbol's image URL in a colour.
    Q_INVOKABLE QString symbolSource(const QString& name, const QColor& color) const;

    // The chosen arrangement and its texts, one fact a line, for checks.
    QString dumpText() const;

signals:
    void entryChanged();
    void arrangementChanged();
    // After each arrangement, even one that changed nothing.
    void arrangedNow();

private:
    void releaseImages();
    QString keep(const QImage& image);

    WidgetFamily m_family;
    const ThumbnailCache& m_thumbnails;
    std::shared_ptr<WidgetImageStore> m_images;
    BrowseEntry m_entry;
    QString m_title;
    QString m_symbol;
    QUrl m_widgetUrl;
    QString m_backdrop;
    QVariantList m_cells;
    QStringList m_imageUrls;
    WidgetArrangement m_arrangement;
    bool m_arranged = false;
};

} // namespace tavlo
