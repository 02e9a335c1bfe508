#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace tavlo {

// The baseline of the first line of a rich-text Text item, for placing
// another text on it. Such an item reports its baselineOffset from its own
// font's ascent, not from the line it lays out: a line set in a fallback face
// with a taller ascent (Chinese and Japanese names) or raised by an inline
// icon sits lower than it says. This lays the same markup out as the item
// does and reads the line itself.
class RichTextBaseline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item's markup and font.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY inputChanged)
    // From the item's top, as baselineOffset would be.
    Q_PROPERTY(qreal offset READ offset NOTIFY inputChanged)

public:
    explicit RichTextBaseline(QObject* parent = nullptr);

    static qreal of(const QString& markup, const QFont& font);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    qreal offset();

signals:
    void inputChanged();

private:
    QString m_text;
    QFont m_font;
    qreal m_offset = 0;
    bool m_dirty = true;
};

} // namespace tavlo
