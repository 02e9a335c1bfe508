/*
 * Checks the glass QML types through a real view whose engine is set up with test services. The
 * first test switches two preferences and looks at the class of the material item the layer shows.
 * The second places FrostedGlass inside a holder, moves the holder, and reads the rectangle its
 * shader effect source takes from the backdrop. The view is shown once in initTestCase. Each
 * created item is parented under the view's content item and deleted when its test ends.
 */
#include "data/store/Preferences.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PrivateServices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// The glass capsule behind controls: the material the visual style picks,
// and the part of the backdrop it shows wherever it is moved.
class TestGlassLayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_view->resize(400, 300);
        m_view->show();
        // qWaitForWindowExposed takes a window pointer; &*m_view gets it from the optional.
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void styleChoosesTheMaterial_data()
    {
        QTest::addColumn<bool>("liquidGlass");
        QTest::addColumn<bool>("frostedGlass");
        QTest::addColumn<QByteArray>("material");
        // The standard style is expected to show a plain Rectangle. Frosted needs both flags set,
        // while liquid glass alone gives the edge material.
        QTest::newRow("standard") << false << false << QByteArray("QQuickRectangle");
        QTest::newRow("frosted") << true << true << QByteArray("FrostedGlass");
        QTest::newRow("liquid") << true << false << QByteArray("AppleLiquidGlassEdge");
    }

    void styleChoosesTheMaterial()
    {
        QFETCH(bool, liquidGlass);
        QFETCH(bool, frostedGlass);
        QFETCH(QByteArray, material);
        // Both flags are set before create(), so the layer is built only under the chosen style.
        m_private->services->preferences().setLiquidGlass(liquidGlass);
        m_private->services->preferences().setFrostedGlass(frostedGlass);
        const std::unique_ptr<QQuickItem> layer = create("LiquidGlassLayer { width: 48; height: 48 }");
        QVERIFY(layer);
        const QList<QQuickItem*> parts = layer->childItems();
        QVERIFY(!parts.isEmpty());
        // The first child's item property holds the material the layer shows, read as a
        // QQuickItem.
        auto* shown = parts.first()->property("item").value<QQuickItem*>();
        QVERIFY(shown);
        // A prefix match, because types defined in QML get a generated suffix on their class name.
        QVERIFY2(QByteArray(shown->metaObject()->className()).startsWith(material),
            shown->metaObject()->className());
    }

    void glassFollowsItsPlaceOverTheBackdrop()
    {
        const std::unique_ptr<QQuickItem> scene
            = create("Item {\n"
                     "  width: 400; height: 300\n"
                     "  Rectangle { id: backdrop; anchors.fill: parent }\n"
                     "  Item { objectName: 'holder'; x: 10; y: 20\n"
                     "    FrostedGlass { objectName: 'glass'; x: 5; width: 60; "
                     "height: 30; backdrop: backdrop } }\n"
                     "}");
        QVERIFY(scene);
        auto* holder = scene->findChild<QQuickItem*>(QStringLiteral("holder"));
        auto* glass = scene->findChild<QQuickItem*>(QStringLiteral("glass"));
        QVERIFY(holder && glass);
        // The glass sits at x 5 inside a holder at (10, 20), so its area over the backdrop starts
        // at (15, 20), with its own 60 by 30 size.
        QTRY_COMPARE(sourceRect(glass), QRectF(15, 20, 60, 30));

        // A parent that moves tells the glass nothing.
        holder->setPosition(QPointF(100, 120));
        // After the holder moves to (100, 120), the expected area starts at (105, 120). update()
        // asks for a new frame, and QTRY_COMPARE waits for the glass to catch up.
        m_view->update();
        QTRY_COMPARE(sourceRect(glass), QRectF(105, 120, 60, 30));
    }

private:
    std::unique_ptr<QQuickItem> create(const QByteArray& qml)
    {
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Tavlo\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        item->setParentItem(m_view->contentItem());
        return item;
    }

    // The part of the backdrop the glass takes its picture from.
    static QRectF sourceRect(QQuickItem* glass)
    {
        // The backdrop property is compared as a QVariant with each source's sourceItem, picking
        // the source that samples the backdrop rather than any other.
        const QVariant backdrop = glass->property("backdrop");
        for (QObject* part : glass->findChildren<QObject*>()) {
            if (part->inherits("QQuickShaderEffectSource") && part->property("sourceItem") == backdrop)
                return part->property("sourceRect").toRectF();
        }
        // An empty rectangle when no such source exists, which never equals an expected area.
        return {};
    }

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
};

QTEST_MAIN(TestGlassLayer)
#include "tst_glass_layer.moc"
