/*
 * Shows the GIF maker's QML page in a 440 by 700 window and drives it with real mouse events. It
 * checks the range label, the preview picture, the GIF prompt and the failure alert. initTestCase
 * writes a ten-second test clip and sets up one engine for the whole run. Each test calls
 * showPage(), which builds a new TrimmerViewState and a page bound to it. cleanup() destroys the
 * page before the state it points to.
 */
#include "shell/startup/QmlEngineSetup.h"
#include "trimmer/TrimmerViewState.h"

#include "tests/common/PrivateServices.h"
#include "tests/common/TestClip.h"
#include "tests/common/WindowItems.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// The GIF maker's page through the real QML: the range label while a handle
// is dragged, the GIF prompt, and the alert of a failed GIF.
class TestTrimmerPage : public QObject {
    Q_OBJECT

private slots:
    // A ten-second testsrc2 clip at 160 by 90 and 10 frames a second gives known times for the
    // drag test. The window must be exposed before any mouse event is sent.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_clip = m_dir.filePath("ten seconds.mp4");
        QVERIFY(makeTestClip(m_clip, "testsrc2=size=160x90:rate=10", 10));
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_view->resize(440, 700);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    // The page holds the view state as its viewState, so the page is destroyed first.
    void cleanup()
    {
        m_page.reset();
        m_state.reset();
    }

    // Dragging either handle shows the range label. Releasing the handle hides it again.
    void theRangeLabelShowsWhileAHandleIsDragged()
    {
        showPage(m_clip);
        QQuickItem* strip = findShownItem(windowRoot(*m_view), named("trimmerStrip"));
        QVERIFY(strip);
        QTRY_VERIFY(m_state->selection()->laidOut());
        // The end reaches 10000 once the whole ten-second clip is known.
        QTRY_COMPARE(m_state->end(), 10000.0);
        // The handles sit 14 pixels in from each side, so the track is the strip's width less 28.
        const double width = strip->width() - 2 * 14;
        // Maps a distance along the track to a scene point halfway down the strip.
        const auto at = [&](double position) {
            return strip->mapToScene(QPointF(14 + position, strip->height() / 2)).toPoint();
        };
        QQuickItem* label = findShownItem(windowRoot(*m_view), named("trimmerRangeLabel"));
        QVERIFY(!label);

        // The start handle to 3 s, then the end handle to 8 s.
        dragBy(at(2), at(0.3 * width + 2));
        // The end handle is pressed and moved in ten steps of 2% each, 20% in all, from the far
        // end down to 80%, which is 8 s. It is not yet released, so the label can be checked
        // during the drag.
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, at(width - 2));
        const QPoint end = at(0.8 * width - 2);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&*m_view, at(width - 2 - step * 0.02 * width));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("trimmerRangeLabel")));
        QCOMPARE(m_state->rangeLabel(), QStringLiteral("00:03 - 00:08"));
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("00:03 - 00:08")));
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, end);
        // Once the mouse is released, the label disappears.
        QTRY_VERIFY(!findShownItem(windowRoot(*m_view), named("trimmerRangeLabel")));
    }

    // The first frame is shown as a still before playback starts.
    void thePreviewShowsTheVideoBeforeItPlays()
    {
        showPage(m_clip);
        QTRY_VERIFY(m_state->trimmer()->loaded());
        QVERIFY(!m_state->trimmer()->still().isNull());
        QQuickItem* preview = findShownItem(windowRoot(*m_view), named("trimmerPreview"));
        QVERIFY(preview);
        const QPoint centre
            = preview->mapToScene(QPointF(preview->width() / 2, preview->height() / 2)).toPoint();
        // testsrc2 has no black in the middle of its picture.
        QTRY_VERIFY(
            m_view->grabWindow().pixelColor(centre * m_view->devicePixelRatio()) != QColor(Qt::black));
    }

    // Cancelling the prompt leaves the state idle and never creates the Trimmer output folder.
    void cancelInThePromptMakesNothing()
    {
        showPage(m_clip);
        QVERIFY(clickShownItem(*m_view, named("trimmerCreateGif")));
        QTRY_COMPARE(openAlertsTitled(*m_view, "Create GIF").size(), 1);
        QObject* alert = openAlertsTitled(*m_view, "Create GIF").first();
        QVERIFY(clickAlertButton(alert, "Cancel"));
        QTRY_COMPARE(openAlertsTitled(*m_view, "Create GIF").size(), 0);
        QVERIFY(!m_state->busy());
        QVERIFY(!QDir(m_dir.filePath("Trimmer")).exists());
    }

    // Choosing Sharper for a file that does not exist turns busy on and then off, two signals in
    // all, and ends in the failure alert.
    void aMissingVideoEndsInTheAlert()
    {
        showPage(m_dir.filePath("missing.mp4"));
        QSignalSpy busy(m_state.get(), &TrimmerViewState::busyChanged);
        QVERIFY(clickShownItem(*m_view, named("trimmerCreateGif")));
        QTRY_COMPARE(openAlertsTitled(*m_view, "Create GIF").size(), 1);
        QVERIFY(clickAlertButton(openAlertsTitled(*m_view, "Create GIF").first(), "Sharper"));
        QTRY_COMPARE(openAlertsTitled(*m_view, "Couldn't create GIF").size(), 1);
        QCOMPARE(busy.size(), 2);
        QObject* alert = openAlertsTitled(*m_view, "Couldn't create GIF").first();
        // The message is drawn as escaped markup.
        QVERIFY(findShownItem(alert->property("contentItem").value<QQuickItem*>(), [](QQuickItem* item) {
            const QString text = item->property("text").toString();
            // The two checks leave out the apostrophe between them, because the label holds it in
            // its escaped form.
            return text.contains("This device can") && text.contains("decode this video (it may be HDR)");
        }));
        QVERIFY(clickAlertButton(alert, "OK"));
        QTRY_COMPARE(openAlertsTitled(*m_view, "Couldn't create GIF").size(), 0);
    }

private:
    // A new view state writes into the Trimmer folder of the temporary directory. The page gets no
    // router and fills the whole window.
    void showPage(const QString& video)
    {
        m_state = std::make_unique<TrimmerViewState>(video, m_dir.filePath("Trimmer"));
        QQmlComponent component(
            m_view->engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/trimmer/TrimmerPage.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // m_page takes ownership of the created item, so cleanup() or the next showPage() deletes
        // it.
        m_page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue<QObject*>(nullptr)},
                {QStringLiteral("pageKey"), QStringLiteral("trimmer")},
                {QStringLiteral("viewState"), QVariant::fromValue(m_state.get())}})));
        QVERIFY2(m_page, qPrintable(component.errorString()));
        m_page->setParentItem(m_view->contentItem());
        m_page->setSize(QSizeF(m_view->size()));
        QTRY_VERIFY(m_page->isVisible());
    }

    // The press, ten equal moves and the release give the handle a gradual drag rather than a
    // jump.
    void dragBy(QPoint from, QPoint to)
    {
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&*m_view, from + (to - from) * step / 10);
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, to);
    }

    // Looks for a button with this exact text inside the alert's content and clicks its centre.
    // Returns false when there is no such button.
    bool clickAlertButton(QObject* alert, const QString& text)
    {
        QQuickItem* button
            = findShownItem(alert->property("contentItem").value<QQuickItem*>(), [&text](QQuickItem* item) {
                  return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
              });
        if (!button)
            return false;
        QTest::mouseClick(&*m_view, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        return true;
    }

    // Holds the test clip and the Trimmer output folder for the whole run.
    QTemporaryDir m_dir;
    QString m_clip;
    std::optional<PrivateServices> m_private;
    // Declared after m_private, so the view and its engine are destroyed before the services the
    // engine was set up with.
    std::optional<QQuickView> m_view;
    // Declared before m_page, so the page is destroyed first, even without cleanup().
    std::unique_ptr<TrimmerViewState> m_state;
    std::unique_ptr<QQuickItem> m_page;
};

// Builds the Qt Test main() that runs every private slot in this class.
QTEST_MAIN(TestTrimmerPage)
#include "tst_trimmer_page.moc"
