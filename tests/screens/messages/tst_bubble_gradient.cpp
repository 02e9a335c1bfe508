/*
 * Checks BubbleGradient's stops and colours for a bubble at different places in a view 400 high,
 * whose gradient runs from red 0 at the top to red 200 at the bottom. The inputs are set through
 * setProperty and the results read back through the getters.
 */
#include "screens/messages/BubbleGradient.h"

#include <QTest>

using namespace tavlo;

// The signed-in user's bubbles show the slice of one gradient over the
// visible list that lies behind them.
class TestBubbleGradient : public QObject {
    Q_OBJECT
private slots:
    void sliceFollowsThePlaceInTheView_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("topStop");
        QTest::addColumn<double>("bottomStop");
        QTest::addColumn<int>("firstRed");
        QTest::addColumn<int>("lastRed");
        // A view 400 high, red running from 0 at its top to 200 at its bottom.
        QTest::newRow("at the top") << 0.0 << 100.0 << 0.0 << 1.0 << 0 << 50;
        QTest::newRow("in the middle") << 200.0 << 100.0 << 0.0 << 1.0 << 100 << 150;
        // The bubble spans -50 to 50, so the view's top crosses it halfway (stop 0.5); its top is
        // beyond the view, so it clamps to 0, and its bottom is 50/400 of 200, which is 25.
        QTest::newRow("half above the view") << -50.0 << 100.0 << 0.5 << 1.0 << 0 << 25;
        // The bubble spans 350 to 450, so the view's bottom crosses it halfway; its top is 350/400
        // of 200, which is 175, and its bottom clamps to 200.
        QTest::newRow("half below the view") << 350.0 << 100.0 << 0.0 << 0.5 << 175 << 200;
    }

    void sliceFollowsThePlaceInTheView()
    {
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(double, topStop);
        QFETCH(double, bottomStop);
        QFETCH(int, firstRed);
        QFETCH(int, lastRed);
        BubbleGradient gradient;
        gradient.setProperty("topColor", QColor(0, 0, 0));
        gradient.setProperty("bottomColor", QColor(200, 0, 0));
        gradient.setProperty("viewHeight", 400.0);
        gradient.setProperty("top", top);
        gradient.setProperty("height", height);

        QCOMPARE(gradient.topStop(), topStop);
        QCOMPARE(gradient.bottomStop(), bottomStop);
        QCOMPARE(gradient.firstColor().red(), firstRed);
        QCOMPARE(gradient.lastColor().red(), lastRed);
        // Where the view's edges cross the bubble the colour stops changing.
        QCOMPARE(gradient.topStopColor().red(), topStop > 0 ? 0 : firstRed);
        QCOMPARE(gradient.bottomStopColor().red(), bottomStop < 1 ? 200 : lastRed);
    }

    void scrollingChangesTheColour()
    {
        BubbleGradient gradient;
        gradient.setProperty("topColor", QColor(0, 0, 0));
        gradient.setProperty("bottomColor", QColor(200, 0, 0));
        gradient.setProperty("viewHeight", 400.0);
        gradient.setProperty("height", 40.0);
        gradient.setProperty("top", 300.0);
        const QColor before = gradient.firstColor();
        gradient.setProperty("top", 100.0);
        // A top of 300 begins at red 150; moving it up to 100 begins at red 50.
        QVERIFY(gradient.firstColor().red() < before.red());
    }
};

QTEST_GUILESS_MAIN(TestBubbleGradient)
#include "tst_bubble_gradient.moc"
