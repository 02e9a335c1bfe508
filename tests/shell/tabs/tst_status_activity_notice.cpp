/*
 * Checks how `StatusActivityNotice::of` turns a status activity into an optional notice: what
 * happens to the deletion overlay, the overlay's text, and an optional toast with an error flag,
 * title and description. A table covers one row per activity, and posting yields no notice at all.
 * A separate case shows that a deletion failing because it was cancelled ends the overlay without
 * a toast.
 */
#include "shell/tabs/StatusActivityNotice.h"

#include <QTest>

using namespace tavlo;

using Overlay = StatusActivityNotice::Overlay;

class TestStatusActivityNotice : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<StatusActivity>("activity");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Overlay>("overlay");
        QTest::addColumn<QString>("overlayText");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");

        QTest::newRow("posted") << StatusActivity::Posted << true << Overlay::Untouched << QString() << false
                                << "Message sent — it will post after review" << QString();
        QTest::newRow("post failed") << StatusActivity::PostFailed << true << Overlay::Untouched << QString()
                                     << true << "Couldn't send — saved as a draft"
                                     << "The network is down";
        QTest::newRow("deleting") << StatusActivity::Deleting << true << Overlay::Show << "Deleting message…"
                                  << false << QString() << QString();
        QTest::newRow("delete failed") << StatusActivity::DeleteFailed << true << Overlay::Hide << QString()
                                       << true << "Couldn't delete the message, please try again"
                                       << "The network is down";
        QTest::newRow("deleted") << StatusActivity::Deleted << true << Overlay::Hide << QString() << false
                                 << "Message deleted" << QString();
        QTest::newRow("draft") << StatusActivity::Draft << true << Overlay::Untouched << QString() << false
                               << "Draft saved" << QString();
        QTest::newRow("posting") << StatusActivity::Posting << false << Overlay::Untouched << QString()
                                 << false << QString() << QString();
    }

    void table()
    {
        QFETCH(StatusActivity, activity);
        QFETCH(bool, shown);
        QFETCH(Overlay, overlay);
        QFETCH(QString, overlayText);
        QFETCH(bool, isError);
        QFETCH(QString, title);
        QFETCH(QString, description);

        // Only the two failure rows carry an error, and its message is the description their
        // toasts expect.
        StatusActivityEvent event {.status = {}, .activity = activity, .error = std::nullopt};
        if (activity == StatusActivity::PostFailed || activity == StatusActivity::DeleteFailed)
            event.error = Failure::withMessage(Failure::Kind::Http, QStringLiteral("The network is down"),
                QStringLiteral("connection refused"));
        const std::optional<StatusActivityNotice> notice = StatusActivityNotice::of(event);
        QCOMPARE(notice.has_value(), shown);
        if (!notice)
            return;
        QCOMPARE(notice->overlay, overlay);
        QCOMPARE(notice->overlayText, overlayText);
        // A toast is expected exactly when the row has a title, so "deleting" shows its overlay
        // text with no toast.
        QCOMPARE(notice->toast.has_value(), !title.isEmpty());
        if (!notice->toast)
            return;
        QCOMPARE(notice->toast->isError, isError);
        QCOMPARE(notice->toast->title, title);
        QCOMPARE(notice->toast->description, description);
    }

    void aCancelledDeletionEndsTheOverlayQuietly()
    {
        Failure cancelled = Failure::withMessage(Failure::Kind::Http, "Cancelled", "aborted");
        // Unlike the table's plain HTTP failure, a cancelled one hides the overlay without an
        // error toast.
        cancelled.httpKind = HttpFailure::Kind::Cancelled;
        const std::optional<StatusActivityNotice> notice = StatusActivityNotice::of(
            {.status = {}, .activity = StatusActivity::DeleteFailed, .error = cancelled});
        QVERIFY(notice);
        QCOMPARE(notice->overlay, Overlay::Hide);
        QVERIFY(!notice->toast);
    }
};

QTEST_GUILESS_MAIN(TestStatusActivityNotice)
#include "tst_status_activity_notice.moc"
