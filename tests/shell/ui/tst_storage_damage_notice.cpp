#include "core/l10n/AppTexts.h"
#include "data/boxes/DamagedFiles.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/StorageDamageNotice.h"
#include "tests/common/PrivateServices.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <optional>

using namespace tavlo;

// Damage found in a database file is told in a toast, once for each file.
class TestStorageDamageNotice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_page = new QQuickItem(m_view->contentItem());
        m_view->engine()->setObjectOwnership(m_page, QQmlEngine::CppOwnership);
        QQmlEngine::setContextForObject(m_page, m_view->engine()->rootContext());
        m_view->resize(400, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void eachDamagedFileIsToldOnce()
    {
        DamagedFiles damaged;
        // Found while the files were opened, before anything was shown.
        damaged.report(QStringLiteral("/data/draft_box.sqlite"));
        damaged.report(QStringLiteral("/data/hydrated_box.sqlite"));
        StorageDamageNotice notice(damaged, m_private->services->overlays(), m_page);
        QCOMPARE(toasts().size(), 1);
        const QVariantMap shown = toasts().first()->property("options").toMap();
        QCOMPARE(shown.value("title").toString(), AppTexts::storageDamagedTitle());
        QCOMPARE(shown.value("description").toString(), AppTexts::storageDamagedMessage());

        // Found again later, and another file for the first time.
        damaged.report(QStringLiteral("/data/draft_box.sqlite"));
        damaged.report(QStringLiteral("/cache/me.orvane.tavlox.sqlite"));
        QTRY_COMPARE(toasts().size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(toasts().size(), 2);
    }

private:
    // The toasts drawn in the window (the toast stack is an item of it, not
    // a child object).
    QList<QQuickItem*> toasts() const
    {
        QList<QQuickItem*> found;
        QList<QQuickItem*> pending {m_view->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeLast();
            if (QString::fromLatin1(item->metaObject()->className()).startsWith("SnackBarToast"))
                found.append(item);
            pending.append(item->childItems());
        }
        return found;
    }

    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
    QQuickItem* m_page = nullptr;
};

QTEST_MAIN(TestStorageDamageNotice)
#include "tst_storage_damage_notice.moc"
