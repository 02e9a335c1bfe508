/*
 * Checks that RichTextBaseline finds the baseline of HTML from StatusMarkup. For a name line, the
 * result must equal the baseline Qt gives the same words as plain text, measured through a QML
 * Text item. An icon taller than the text must push the baseline down to the icon's height. The
 * tests also check that changing the text moves the result and emits one inputChanged. The styles
 * helper sets a 17 px bold headline, which is larger than the 15 px item font, so the span's font,
 * not the item's, has to decide the result.
 */
#include "shell/ui/text/RichTextBaseline.h"
#include "shell/ui/text/StatusMarkup.h"
#include "shell/ui/text/StatusTextStyles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;
using Role = StatusSpan::Role;

namespace {

// text defaults to empty for spans that carry no words, such as the repost icon.
StatusSpan span(Role role, const QString& text = {})
{
    StatusSpan s;
    s.role = role;
    s.text = text;
    return s;
}

// As the author line draws a name: the item in one font, the name's span in
// a larger, bolder one.
QFont itemFont()
{
    // 15 px DemiBold is deliberately smaller than the 17 px Bold headline in styles(), so a result
    // that came from this font would not match.
    QFont font;
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    return font;
}

StatusTextStyles styles()
{
    StatusTextStyles s;
    // The headline font and the 1.575 line height are what the expected baseline is measured with.
    // indicatorSize 28 sets the icon height.
    s.headline.font.setPixelSize(17);
    s.headline.font.setWeight(QFont::Bold);
    s.indicatorSize = 28;
    s.contentLineHeight = 1.575;
    return s;
}

} // namespace

class TestRichTextBaseline : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

    // Where Qt puts the baseline of the same words as plain text, which it
    // measures from the line it sets.
    qreal plainBaseline(const QString& text, const QFont& font, qreal lineHeight)
    {
        // The component is built from inline QML with an empty URL, so nothing is loaded from
        // disk.
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl());
        std::unique_ptr<QObject> item(component.create());
        // If creation fails, this returns -1, and the caller's expected > 0 check then fails the
        // test.
        if (!item)
            return -1;
        item->setProperty("font", font);
        item->setProperty("lineHeight", lineHeight);
        item->setProperty("text", text);
        // baselineOffset is the reference value that the rich-text result is compared with.
        return qobject_cast<QQuickItem*>(item.get())->baselineOffset();
    }

private slots:
    // The rows cover Latin, Chinese, Japanese and mixed script, where fallback fonts may change
    // the line's ascent.
    void nameLineAsQtSetsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin") << QStringLiteral("Ann Lee");
        QTest::newRow("Chinese") << QStringLiteral("博文");
        QTest::newRow("Japanese") << QStringLiteral("たなか ゆき");
        QTest::newRow("Latin and Chinese") << QStringLiteral("Ann 博文");
    }

    void nameLineAsQtSetsIt()
    {
        QFETCH(QString, name);
        // The spans are built with hover index -1 and taps off, so the markup has no anchors.
        const StatusMarkup markup = StatusMarkup::build({span(Role::UserInfo, name)}, styles(), -1, false);
        const qreal expected = plainBaseline(name, styles().headline.font, styles().contentLineHeight);
        QVERIFY(expected > 0);
        // The comparison is exact through QCOMPARE's fuzzy double check, with the smaller item
        // font passed in.
        QCOMPARE(RichTextBaseline::of(markup.html, itemFont()), expected);
    }

    // An icon sits on the baseline, so one taller than the text lowers it.
    void tallIconLowersTheLine()
    {
        const StatusMarkup markup = StatusMarkup::build(
            {span(Role::UserInfo, QStringLiteral("Ann")), span(Role::RepostIcon)}, styles(), -1, false);
        // Here the baseline is expected to be exactly the 28 px icon height from styles().
        QCOMPARE(RichTextBaseline::of(markup.html, itemFont()), qreal(styles().indicatorSize));
    }

    void followsItsText()
    {
        // The two texts differ only in span size, 15 px against 30 px. The larger one must give a
        // deeper offset, and the change must emit inputChanged once.
        RichTextBaseline baseline;
        baseline.setFont(itemFont());
        baseline.setText(QStringLiteral("<span style=\"font-size:15px\">Ann</span>"));
        const qreal latin = baseline.offset();
        QSignalSpy changes(&baseline, &RichTextBaseline::inputChanged);
        baseline.setText(QStringLiteral("<span style=\"font-size:30px\">Ann</span>"));
        QCOMPARE(changes.count(), 1);
        QVERIFY(baseline.offset() > latin);
    }
};

// QTEST_MAIN is used because the QML engine needs a GUI application.
QTEST_MAIN(TestRichTextBaseline)
#include "tst_rich_text_baseline.moc"
