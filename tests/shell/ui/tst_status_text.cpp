/*
 * Tests StatusMarkup::build and StatusTextRenderer. Spans are turned into HTML, and every text and
 * href must be escaped. Each role gets its font, weight and colour, and repost levels get smaller
 * sizes. Only the hovered span is underlined, and icons point at the icon image provider. When
 * taps are allowed, each linked span becomes an anchor named span:N, and its target is kept apart
 * from the HTML. The renderer's activate maps such a name back to the span and calls
 * LinkActivationHandler. RecordingHandler records those calls so they can be compared as strings.
 */
#include "shell/ui/text/LinkActivationHandler.h"
#include "shell/ui/text/StatusMarkup.h"
#include "shell/ui/text/StatusTextRenderer.h"
#include "shell/ui/text/StatusTextStyles.h"

#include <QTest>

using namespace tavlo;
using Role = StatusSpan::Role;

namespace {

// href defaults to empty for spans that link nowhere.
StatusSpan span(Role role, const QString& text, const QString& href = {})
{
    StatusSpan s;
    s.role = role;
    s.text = text;
    s.href = href;
    return s;
}

StatusTextStyles styles()
{
    StatusTextStyles s;
    s.body.font.setPixelSize(16);
    s.headline.font.setPixelSize(17);
    s.headline.font.setWeight(QFont::Bold);
    s.footnote.font.setPixelSize(13);
    s.mentionColor = QColor("#112233");
    s.tagColor = QColor("#445566");
    s.linkColor = QColor("#778899");
    s.secondaryColor = QColor("#808080");
    s.textColor = QColor("#202020");
    return s;
}

// Each call is recorded as a word for its kind plus its argument, so one string comparison checks
// both the route taken and the value passed.
class RecordingHandler final : public LinkActivationHandler {
public:
    void openUserProfile(const QString& userId) override { calls << QStringLiteral("profile ") + userId; }
    void openWebPath(const QString& path) override { calls << QStringLiteral("web ") + path; }
    void routeUrl(const QUrl& url) override { calls << QStringLiteral("route ") + url.toString(); }
    QStringList calls;
};

} // namespace

class TestStatusText : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsEscaped()
    {
        // The text and href both contain markup and quotes. The final true turns taps on, so
        // anchors are made.
        const StatusMarkup markup
            = StatusMarkup::build({span(Role::Content, QStringLiteral("<b>bold</b> & \"quoted\"")),
                                      span(Role::Link, QStringLiteral("<img src=x>"),
                                          QStringLiteral("http://a.example/\"><script>"))},
                styles(), -1, true);
        QVERIFY(markup.html.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;")));
        QVERIFY(markup.html.contains(QStringLiteral("&lt;img src=x&gt;")));
        QVERIFY(!markup.html.contains(QStringLiteral("<b>")));
        QVERIFY(!markup.html.contains(QStringLiteral("script")));
        // The href never reaches the HTML. The anchor is span:0, even though the link is the
        // second span, because only linked spans are numbered.
        QVERIFY(!markup.html.contains(QStringLiteral("a.example")));
        QVERIFY(markup.html.contains(QStringLiteral("<a href=\"span:0\">")));
    }

    void kindsGetTheirLook_data()
    {
        QTest::addColumn<StatusSpan>("input");
        QTest::addColumn<QString>("style");
        // Each expected style is the exact string. Linked roles end with text-decoration:none, and
        // Timestamp and Content have no decoration part at all.
        QTest::newRow("mention: body, bold, mention colour")
            << span(Role::Mentions, QStringLiteral("@a"), QStringLiteral("http://fanfou.com/a"))
            << QStringLiteral("font-size:16px;font-weight:700;color:#112233;text-decoration:none");
        QTest::newRow("tag: body, bold, tag colour")
            << span(Role::Tag, QStringLiteral("#t#"), QStringLiteral("/q/t"))
            << QStringLiteral("font-size:16px;font-weight:700;color:#445566;text-decoration:none");
        QTest::newRow("link: body, link colour")
            << span(Role::Link, QStringLiteral("x.example"), QStringLiteral("http://x.example"))
            << QStringLiteral("font-size:16px;font-weight:400;color:#778899;text-decoration:none");
        QTest::newRow("author: headline")
            << span(Role::UserInfo, QStringLiteral("Ann"), QStringLiteral("ann"))
            << QStringLiteral("font-size:17px;font-weight:700;color:#202020;text-decoration:none");
        QTest::newRow("time: footnote, secondary") << span(Role::Timestamp,
            QStringLiteral("1m")) << QStringLiteral("font-size:13px;font-weight:400;color:#808080");
        QTest::newRow("content: body in the text colour") << span(Role::Content,
            QStringLiteral("hi")) << QStringLiteral("font-size:16px;font-weight:400;color:#202020");
    }

    void kindsGetTheirLook()
    {
        QFETCH(StatusSpan, input);
        QFETCH(QString, style);
        const QString html = StatusMarkup::build({input}, styles(), -1, true).html;
        QVERIFY2(html.contains(QStringLiteral("<span style=\"%1\">").arg(style)), qPrintable(html));
    }

    void repostLevelsAreSmaller()
    {
        StatusSpan group = span(Role::Group, {});
        StatusSpan inner = span(Role::Content, QStringLiteral("quoted"));
        // The inner span's delta of -1 takes the 16 px body down to 15 px.
        inner.fontSizeDelta = -1;
        group.children = {inner};
        const QString html = StatusMarkup::build({group}, styles(), -1, true).html;
        QVERIFY(html.contains(QStringLiteral("font-size:15px")));
    }

    void theHoveredSpanAloneIsUnderlined()
    {
        const QList<StatusSpan> spans {span(Role::Mentions, QStringLiteral("@a"), QStringLiteral("/a")),
            span(Role::Content, QStringLiteral(" and ")),
            span(Role::Mentions, QStringLiteral("@b"), QStringLiteral("/b"))};
        // Hover index 1 picks the second linked span, @b, because the plain " and " span takes no
        // number. The one underline must therefore come after span:1.
        const QString html = StatusMarkup::build(spans, styles(), 1, true).html;
        QCOMPARE(html.count(QStringLiteral("text-decoration:underline")), 1);
        QVERIFY(html.indexOf(QStringLiteral("underline")) > html.indexOf(QStringLiteral("span:1")));
    }

    void withoutTapsNothingLinks()
    {
        const StatusMarkup markup = StatusMarkup::build(
            {span(Role::Link, QStringLiteral("x"), QStringLiteral("http://x.example"))}, styles(), -1, false);
        // With taps off, linked roles are drawn without anchors, and no targets are kept.
        QVERIFY(!markup.html.contains(QStringLiteral("<a ")));
        QVERIFY(markup.targets.isEmpty());
    }

    void iconsAreOurImagesInTheIndicatorColour()
    {
        StatusTextStyles s = styles();
        s.indicatorSize = 18;
        const QString html = StatusMarkup::build({span(Role::RepostIcon, {})}, s, -1, true).html;
        // The colour is the secondaryColor #808080, with # percent-encoded as %23. The width and
        // height come from indicatorSize.
        QVERIFY2(html.contains(QStringLiteral(
                     "<img src=\"image://icon/repost?color=%23808080\" width=\"18\" height=\"18\">")),
            qPrintable(html));
    }

    void tapsGoToTheHandlerBySpan_data()
    {
        QTest::addColumn<StatusSpan>("input");
        QTest::addColumn<QString>("call");
        // An author's href is passed as a user id. A mention's absolute href reaches the web path
        // as just its path, /bob. A tag's relative href is passed unchanged. A Link's href is
        // routed whole, query included.
        QTest::newRow("author") << span(Role::UserInfo, QStringLiteral("Ann"), QStringLiteral("ann01"))
                                << QStringLiteral("profile ann01");
        QTest::newRow("mention") << span(
            Role::Mentions, QStringLiteral("@b"), QStringLiteral("http://fanfou.com/bob"))
                                 << QStringLiteral("web /bob");
        QTest::newRow("tag") << span(Role::Tag, QStringLiteral("#t#"), QStringLiteral("/q/t"))
                             << QStringLiteral("web /q/t");
        QTest::newRow("link") << span(
            Role::Link, QStringLiteral("x"), QStringLiteral("http://x.example/p?q=1"))
                              << QStringLiteral("route http://x.example/p?q=1");
    }

    void tapsGoToTheHandlerBySpan()
    {
        QFETCH(StatusSpan, input);
        QFETCH(QString, call);
        RecordingHandler handler;
        StatusTextRenderer renderer;
        renderer.setHandler(&handler);
        // The first span is plain Content with no link, so the tested span is the only target and
        // takes span:0. setSpans accepts a QVariantList of gadget values here and a
        // QList<StatusSpan> below.
        renderer.setSpans(QVariantList {
            QVariant::fromValue(span(Role::Content, QStringLiteral("see "))), QVariant::fromValue(input)});
        QVERIFY(renderer.markup().contains(QStringLiteral("span:0")));
        QVERIFY(renderer.activate(QStringLiteral("span:0")));
        QCOMPARE(handler.calls, QStringList {call});
    }

    void foreignLinksAreRefused()
    {
        RecordingHandler handler;
        StatusTextRenderer renderer;
        renderer.setHandler(&handler);
        renderer.setSpans(
            QList<StatusSpan> {span(Role::Link, QStringLiteral("x"), QStringLiteral("http://x.example"))});
        // activate refuses a raw URL, span:1 when there is only one target, and a negative index.
        // It returns false each time, and the handler is never called.
        QVERIFY(!renderer.activate(QStringLiteral("http://x.example")));
        QVERIFY(!renderer.activate(QStringLiteral("span:1")));
        QVERIFY(!renderer.activate(QStringLiteral("span:-1")));
        QVERIFY(handler.calls.isEmpty());
    }
};

// QTEST_MAIN is used rather than the GUI-less form, because fonts and colours in the markup need a
// GUI application.
QTEST_MAIN(TestStatusText)
#include "tst_status_text.moc"
