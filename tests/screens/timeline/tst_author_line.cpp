#include "core/util/FanfouDateString.h"
#include "screens/timeline/TimelineBuilder.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/PrivateServices.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// Ten minutes old, so the time begins with digits, which stand on the
// baseline.
StatusListItem statusBy(const QString& name)
{
    return StatusListItem(Status::fromJson(QJsonObject {
        {"id", "s1"},
        {"rawid", 1},
        {"text", "hello"},
        {"created_at", FanfouDateString::toFanfouDateString(QDateTime::currentDateTimeUtc().addSecs(-600))},
        {"source", "web"},
        {"user", QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", name}}},
    }));
}

// The lowest row of the window's picture with ink in the text item's first
// columns: the baseline, where the letters or digits drawn there have no
// descenders.
int inkBottom(const QImage& picture, QQuickItem* text, qreal columns)
{
    const QRect area = text->mapRectToScene(QRectF(0, 0, columns, text->height())).toAlignedRect();
    const QColor background = picture.pixelColor(area.topLeft());
    for (int y = area.bottom(); y >= area.top(); --y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor ink = picture.pixelColor(x, y);
            if (qAbs(ink.red() - background.red()) + qAbs(ink.green() - background.green())
                    + qAbs(ink.blue() - background.blue())
                > 200)
                return y;
        }
    }
    return -1;
}

} // namespace

// The author line drawn in a window: its time stands on the name's
// baseline whatever script sets the name's line.
class TestAuthorLine : public QObject {
    Q_OBJECT

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_view->resize(400, 80);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void cleanupTestCase()
    {
        m_view.reset();
        m_private.reset();
    }

    // Each name begins with Latin letters, whose ink ends on the baseline;
    // the Chinese and Japanese after them set the line lower.
    void timeStandsOnTheNamesBaseline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin") << QStringLiteral("Ann Lee");
        QTest::newRow("Latin and Chinese") << QStringLiteral("Dee 小林");
        QTest::newRow("Latin and Japanese") << QStringLiteral("Dee たなか");
    }

    void timeStandsOnTheNamesBaseline()
    {
        QFETCH(QString, name);
        TimelineBuilder builder;
        QQmlComponent component(m_view->engine(),
            QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/timeline/StatusListTileUserInfo.qml")));
        std::unique_ptr<QObject> line(component.createWithInitialProperties(
            {{"textSpan", QVariant::fromValue(builder.parse(statusBy(name)))},
                {"builder", QVariant::fromValue(&builder)}}));
        QVERIFY2(line, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(line.get());
        item->setParentItem(m_view->contentItem());
        item->setPosition(QPointF(10, 10));
        item->setWidth(380);

        QList<QQuickItem*> texts;
        for (QQuickItem* child : item->findChildren<QQuickItem*>()) {
            if (child->inherits("QQuickText") && child->isVisible())
                texts.append(child);
        }
        QCOMPARE(texts.size(), 2);
        QQuickItem* nameText
            = texts.at(0)->property("text").toString().contains(name) ? texts.at(0) : texts.at(1);
        QQuickItem* timeText = nameText == texts.at(0) ? texts.at(1) : texts.at(0);
        QVERIFY(timeText->property("text").toString().contains(QStringLiteral("10")));

        QTRY_VERIFY(QTest::qWaitForWindowExposed(&*m_view));
        const QImage picture = m_view->grabWindow();
        // "De" of the name, "10" of "10 minutes ago".
        const int nameBaseline = inkBottom(picture, nameText, 16);
        const int timeBaseline = inkBottom(picture, timeText, 12);
        QVERIFY(nameBaseline > 0 && timeBaseline > 0);
        QVERIFY2(qAbs(nameBaseline - timeBaseline) <= 1,
            qPrintable(QStringLiteral("name %1, time %2").arg(nameBaseline).arg(timeBaseline)));
    }
};

QTEST_MAIN(TestAuthorLine)
#include "tst_author_line.moc"
