/*
 * Drives alerts and notices through a real QQuickView whose QML engine is set up with test
 * services, so CommonUI and CommonOverlays behave as they do in the app. Each test builds a small
 * QML item from source, parents it under the view's content item, and gets the resulting popup
 * either from a QML property or by title. It then clicks the popup's buttons at their scene
 * centres. The view and services are created once in initTestCase and live for the whole run.
 * Items created per test are deleted when their unique_ptr goes out of scope.
 */
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/dialogs/AlertButtonItem.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/ui/WindowAlerts.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace windowalerts;

// Alerts shown the way every screen shows them, through CommonUI.
class TestCommonAlert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The services are made before the view and handed to setUpQmlEngine. Members are
        // destroyed in reverse declaration order, so the view also goes before the services.
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
    }

    void anAlertWithoutActionsClosesOnlyByCode()
    {
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Tavlo\nItem {\n"
            "  id: root; width: 400; height: 600\n"
            "  property var alert: null\n"
            "  function show() { alert = CommonUI.showAlert(root, 'Offline for now', { title: 'Sorry' }) }\n"
            "}",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QMetaObject::invokeMethod(root.get(), "show");
        QObject* alert = root->property("alert").value<QObject*>();
        QVERIFY(alert);
        // QTRY_VERIFY polls, so an alert that becomes opened only after some event-loop turns
        // still passes.
        QTRY_VERIFY(alert->property("opened").toBool());
        QCOMPARE(alert->property("actions").toList().size(), 0);

        // Neither the barrier nor Escape closes it.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 5));
        // Both inputs go to the whole view; the click point (5, 5) is the window's top-left
        // corner, not the alert's content.
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(alert->property("visible").toBool());

        // A QPointer turns null if closing deletes the alert, so the check below holds whether the
        // alert is hidden or destroyed.
        QPointer<QObject> guard(alert);
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!guard || !guard->property("visible").toBool());
    }

    void aButtonClosesItsAlertThenActs()
    {
        // shown() wraps these lines in a 400 by 600 root Item with id root, so the QML can refer
        // to root. The agree button is declared in the page and passed to showAlert as its only
        // action.
        std::unique_ptr<QObject> root = shown(
            "  property bool agreed: false\n"
            "  property var alert: null\n"
            "  AlertButtonItem { id: agree; title: 'Agree'; type: AlertButtonType.Primary; onTriggered: "
            "root.agreed = true }\n"
            "  function show() { alert = CommonUI.showAlert(root, 'Terms', { actions: [agree] }) }\n");
        QVERIFY(root);
        QMetaObject::invokeMethod(root.get(), "show");
        QPointer<QObject> alert = root->property("alert").value<QObject*>();
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        // The alert owns the buttons it shows.
        const QList<AlertButtonItem*> buttons = alert->findChildren<AlertButtonItem*>();
        // Exactly one AlertButtonItem child is expected, carrying the title given to agree.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->title(), QStringLiteral("Agree"));

        clickButton(alert, "Agree");
        QTRY_VERIFY(!alert || !alert->property("visible").toBool());
        // By the time the alert is hidden, the agree handler must have run and set agreed.
        QVERIFY(root->property("agreed").toBool());
    }

    void aNoticeShowsInTheFormItWasGiven()
    {
        std::unique_ptr<QObject> root = shown("");
        QVERIFY(root);
        CommonOverlays& overlays = m_private->services->overlays();
        // The overlays object comes from the same services the engine was set up with. An
        // Alert-form notice is expected to open a popup titled with the notice's title, whose
        // message is its text.
        overlays.showNotice(qobject_cast<QQuickItem*>(root.get()),
            {.form = FailureNotice::Form::Alert, .title = "Sign-in failed", .text = "Please try again"});
        // Polled first, since the alert may open only after some event-loop turns; the second
        // lookup then reads the alert once it is there.
        QTRY_VERIFY(openAlertTitled("Sign-in failed"));
        QObject* alert = openAlertTitled("Sign-in failed");
        QCOMPARE(alert->property("message").toString(), QStringLiteral("Please try again"));
        QPointer<QObject> guard(alert);
        // No actions were given, yet the alert is expected to offer an OK button that closes it.
        clickButton(alert, "OK");
        QTRY_VERIFY(!guard || !guard->property("visible").toBool());

        // A page hands on the notice it was given, as its signal handlers do.
        std::unique_ptr<QObject> page
            = shown("  function tell(notice) { CommonUI.showNotice(root, notice) }\n");
        QVERIFY(page);
        const FailureNotice fromPage {
            .form = FailureNotice::Form::Alert, .title = "Import failed", .text = "Not an archive"};
        // The notice crosses into QML as a QVariant, the way a signal handler would pass it on to
        // CommonUI.showNotice.
        QMetaObject::invokeMethod(page.get(), "tell", Q_ARG(QVariant, QVariant::fromValue(fromPage)));
        QTRY_VERIFY(openAlertTitled("Import failed"));
        QCOMPARE(openAlertTitled("Import failed")->property("message").toString(),
            QStringLiteral("Not an archive"));
        // Closed by code so it does not stay over the page while the quiet forms are checked.
        QMetaObject::invokeMethod(openAlertTitled("Import failed"), "close");

        // Silent and inline notices show nothing over the page.
        for (const auto form : {FailureNotice::Form::Silent, FailureNotice::Form::Inline})
            overlays.showNotice(qobject_cast<QQuickItem*>(root.get()), {.form = form, .title = "Quiet"});
        QVERIFY(!openAlertTitled("Quiet"));
    }

    void aFailureReadsFromQml_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<int>("shownStatus");
        QTest::newRow("a bad response") << std::optional(404) << 404;
        // With no status, the QML side is expected to read Failure::noHttpStatus rather than an
        // empty value, so a missing answer still yields an int.
        QTest::newRow("no answer") << std::optional<int>() << Failure::noHttpStatus;
    }

    void aFailureReadsFromQml()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(int, shownStatus);
        Failure failure = Failure::withMessage(Failure::Kind::Http, "Not found", "detail");
        failure.httpStatus = status;
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Tavlo\nQtObject {\n"
                          "  property failure failure\n"
                          "  readonly property bool isHttp: failure.kind === Failure.Http\n"
                          "  readonly property int status: failure.httpStatus\n"
                          "  readonly property string message: failure.message\n"
                          "}",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        object->setProperty("failure", QVariant::fromValue(failure));
        QVERIFY(object->property("isHttp").toBool());
        QCOMPARE(object->property("status").toInt(), shownStatus);
        QCOMPARE(object->property("message").toString(), QStringLiteral("Not found"));
    }

private:
    // An item of the window with these extra lines, shown.
    std::unique_ptr<QObject> shown(const QByteArray& lines)
    {
        QQuickView& view = *m_view;
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Tavlo\nItem {\n  id: root; width: 400; height: 600\n" + lines + "}",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        // On a QML error the message is logged and nullptr returned. Callers QVERIFY the result,
        // so a broken snippet fails the test with its error printed.
        if (!root) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        qobject_cast<QQuickItem*>(root.get())->setParentItem(view.contentItem());
        view.resize(400, 600);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return nullptr;
        return root;
    }

    // The open alert with this title, if any; a popup's own item lies in the
    // window's overlay, its QObject parent the popup.
    QObject* openAlertTitled(const QString& title) { return windowalerts::openAlertTitled(*m_view, title); }

    void clickButton(QObject* alert, const QString& text)
    {
        QQuickItem* button = alertButton(alert, text);
        QVERIFY2(button, qPrintable("No button " + text));
        // The click goes to the button's centre, mapped from the button's own coordinates to the
        // scene so it lands on the button inside the window. m_view.operator->() yields the
        // QQuickView the optional holds.
        QTest::mouseClick(m_view.operator->(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
};

QTEST_MAIN(TestCommonAlert)
#include "tst_common_alert.moc"
