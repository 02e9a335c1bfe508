/*
 * Tests FailureNotice::decide and outsidePage, which turn a Failure and the situation of the page
 * that met it into one form: silent, inline, toast or alert. The data rows vary the HTTP kind, the
 * request's origin, whether the page already shows content and whether it is on screen.
 * networkFailure builds each failure with the same sentence and detail. A cancelled request is
 * expected to be silent in every origin tested.
 */
#include "shell/ui/FailureNotice.h"

#include <QTest>

using namespace tavlo;

// Declared so these enums can serve as QTest column types and be read back with QFETCH.
Q_DECLARE_METATYPE(tavlo::FailureSituation::Origin)
Q_DECLARE_METATYPE(tavlo::HttpFailure::Kind)

namespace {

using Form = FailureNotice::Form;
using Origin = FailureSituation::Origin;

// The message is the sentence a user reads; the detail, "connection refused", is what a notice
// must leave out.
Failure networkFailure(HttpFailure::Kind kind)
{
    Failure failure = Failure::withMessage(Failure::Kind::Http, "The network is down", "connection refused");
    failure.httpKind = kind;
    return failure;
}

} // namespace

// One decision for every page: how a failure reaches the user.
class TestFailureNotice : public QObject {
    Q_OBJECT

private slots:
    void formFollowsTheSituation_data()
    {
        QTest::addColumn<HttpFailure::Kind>("httpKind");
        QTest::addColumn<Origin>("origin");
        QTest::addColumn<bool>("showsContent");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<Form>("form");

        const auto network = HttpFailure::Kind::ConnectionError;
        const auto cancelled = HttpFailure::Kind::Cancelled;
        QTest::newRow("refresh over content, on screen: toast")
            << network << Origin::Refresh << true << true << Form::Toast;
        // A refresh over content goes silent when the page is off screen. An empty page shows the
        // failure inline even then, as the next rows expect.
        QTest::newRow("refresh over content, away: silent")
            << network << Origin::Refresh << true << false << Form::Silent;
        QTest::newRow("refresh of an empty page: inline")
            << network << Origin::Refresh << false << true << Form::Inline;
        QTest::newRow("refresh of an empty page, away: inline")
            << network << Origin::Refresh << false << false << Form::Inline;
        QTest::newRow("paging under content: inline")
            << network << Origin::Paging << true << true << Form::Inline;
        QTest::newRow("action: toast") << network << Origin::Action << true << true << Form::Toast;
        QTest::newRow("waited action: alert")
            << network << Origin::WaitedAction << false << true << Form::Alert;
        QTest::newRow("cancelled refresh: silent")
            << cancelled << Origin::Refresh << false << true << Form::Silent;
        QTest::newRow("cancelled waited action: silent")
            << cancelled << Origin::WaitedAction << false << true << Form::Silent;
    }

    void formFollowsTheSituation()
    {
        QFETCH(HttpFailure::Kind, httpKind);
        QFETCH(Origin, origin);
        QFETCH(bool, showsContent);
        QFETCH(bool, onScreen);
        QFETCH(Form, form);

        const FailureNotice notice = FailureNotice::decide(networkFailure(httpKind),
            {.origin = origin,
                .showsContent = showsContent,
                .onScreen = onScreen,
                .title = "Refresh failed"});
        QCOMPARE(notice.form, form);
        // A silent notice must equal a default-built FailureNotice, so it carries no title or text
        // either.
        if (form == Form::Silent) {
            QCOMPARE(notice, FailureNotice {});
            return;
        }
        QCOMPARE(notice.title, QStringLiteral("Refresh failed"));
        // The user reads the failure's sentence, never its detail.
        QCOMPARE(notice.text, QStringLiteral("The network is down"));
    }

    void aFailureOutsideAnyPageIsAToast()
    {
        const Failure failure
            = Failure::withMessage(Failure::Kind::Internal, "Something went wrong", "no page");
        const FailureNotice notice = FailureNotice::outsidePage(failure, "Couldn't open it");
        QCOMPARE(notice,
            (FailureNotice {
                .form = Form::Toast, .title = "Couldn't open it", .text = "Something went wrong"}));
        // A cancelled failure is silent here too, even outside any page.
        QCOMPARE(
            FailureNotice::outsidePage(networkFailure(HttpFailure::Kind::Cancelled), "Couldn't open it").form,
            Form::Silent);
    }
};

QTEST_GUILESS_MAIN(TestFailureNotice)
#include "tst_failure_notice.moc"
