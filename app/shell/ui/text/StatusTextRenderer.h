#pragma once

#include "logic/parser/StatusSpan.h"
#include "shell/ui/text/CommonTextStyle.h"
#include "shell/ui/text/LinkActivationHandler.h"
#include "shell/ui/text/StatusMarkup.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace tavlo {

// Turns parsed status text into the markup its Text item draws and routes a
// tap on a span to the link handler: the author to the profile, a mention
// to its page, a tag to the tag's search, a link through the router.
class StatusTextRenderer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // StatusSpan values, as the parser's gadgets hand them to QML.
    Q_PROPERTY(QVariantList spans READ spans WRITE setSpans NOTIFY inputChanged)
    // Plain text instead of spans: its web links become link spans.
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY inputChanged)
    Q_PROPERTY(tavlo::CommonTextStyle* textStyles READ textStyles WRITE setTextStyles NOTIFY inputChanged)
    Q_PROPERTY(QColor mentionColor MEMBER m_mentionColor NOTIFY inputChanged)
    Q_PROPERTY(QColor tagColor MEMBER m_tagColor NOTIFY inputChanged)
    Q_PROPERTY(QColor linkColor MEMBER m_linkColor NOTIFY inputChanged)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondaryColor NOTIFY inputChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY inputChanged)
    // The link under the pointer, as the Text item reports it.
    Q_PROPERTY(QString hoveredLink READ hoveredLink WRITE setHoveredLink NOTIFY inputChanged)
    // No span links anywhere: for text inside something that takes the tap.
    Q_PROPERTY(bool disableOnTap MEMBER m_disableOnTap NOTIFY inputChanged)
    Q_PROPERTY(tavlo::LinkActivationHandler* handler READ handler WRITE setHandler NOTIFY handlerChanged)
    Q_PROPERTY(QString markup READ markup NOTIFY markupChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY markupChanged)

public:
    explicit StatusTextRenderer(QObject* parent = nullptr);
    ~StatusTextRenderer() override;

    QVariantList spans() const { return m_spansValue; }
    void setSpans(const QVariantList& spans);
    void setSpans(const QList<StatusSpan>& spans);
    QString message() const { return m_message; }
    void setMessage(const QString& message);
    CommonTextStyle* textStyles() const { return m_textStyles; }
    void setTextStyles(CommonTextStyle* styles);
    QString hoveredLink() const { return m_hoveredLink; }
    void setHoveredLink(const QString& link);
    LinkActivationHandler* handler() const { return m_handler; }
    void setHandler(LinkActivationHandler* handler);
    void setColors(const QColor& mention, const QColor& tag, const QColor& link, const QColor& secondary);

    QString markup();
    QString plainText() const { return plainTextOf(m_spans); }

    // Follows a link of the markup; false when it names no span of it.
    Q_INVOKABLE bool activate(const QString& link);

signals:
    void inputChanged();
    void handlerChanged();
    void markupChanged();

private:
    void rebuild();

    QList<StatusSpan> m_spans;
    QString m_message;
    QVariantList m_spansValue;
    QPointer<CommonTextStyle> m_textStyles;
    QPointer<LinkActivationHandler> m_handler;
    QColor m_mentionColor;
    QColor m_tagColor;
    QColor m_linkColor;
    QColor m_secondaryColor;
    QColor m_textColor;
    QString m_hoveredLink;
    bool m_disableOnTap = false;
    StatusMarkup m_markup;
    bool m_dirty = true;
};

} // namespace tavlo
