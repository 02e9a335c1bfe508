/*
 * Tests that TabKeyCommands routes key sequences through a MainRouter built by RouterFixture. A
 * command is found by its index in sequences() and run with activate. The tests check the router's
 * branch, location and configuration afterwards, and the settingsRequested signal and panel branch
 * selector it uses.
 */
#include "shell/tabs/TabKeyCommands.h"
#include "tests/shell/router/RouterFixture.h"

#include <QTest>

using namespace tavlo;

class TestTabKeyCommands : public QObject {
    Q_OBJECT

private slots:
    void keys_data()
    {
        // Ctrl+1 to Ctrl+5 switch among the five branches. Ctrl+N keeps the Home branch and opens
        // the compose location.
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<Branch::Index>("branch");
        QTest::addColumn<QString>("location");
        QTest::newRow("home") << "Ctrl+1" << Branch::Home << "/home";
        QTest::newRow("mentions") << "Ctrl+2" << Branch::Mentions << "/mentions";
        QTest::newRow("search") << "Ctrl+3" << Branch::Search << "/search";
        QTest::newRow("my space") << "Ctrl+4" << Branch::Account << "/account";
        QTest::newRow("messages") << "Ctrl+5" << Branch::PrivateMessages << "/privatemsg";
        QTest::newRow("compose") << "Ctrl+N" << Branch::Home << "/compose/new";
    }

    void keys()
    {
        QFETCH(QString, sequence);
        QFETCH(Branch::Index, branch);
        QFETCH(QString, location);
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        TabKeyCommands keys;
        keys.setRouter(&router);
        // activate takes an index into sequences(), not the sequence text. QVERIFY catches a
        // sequence that is not listed, since indexOf returns -1 for it.
        const int command = int(keys.sequences().indexOf(sequence));
        QVERIFY(command >= 0);

        keys.activate(command);

        QCOMPARE(router.currentBranch(), branch);
        QCOMPARE(router.location(), location);
    }

    void composeOpensOnce()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        TabKeyCommands keys;
        keys.setRouter(&router);
        // The second activation must not push another compose entry, so the router's entry count
        // stays the same.
        const int compose = int(keys.sequences().indexOf("Ctrl+N"));
        keys.activate(compose);
        const RouterConfiguration opened = router.configuration();
        keys.activate(compose);
        QCOMPARE(router.configuration().entries.size(), opened.entries.size());
    }

    // The layout shown answers the request with a sheet or a panel.
    void settingsKeyAsksForTheSettings()
    {
        // The settings key changes neither the location nor the branch. It emits settingsRequested
        // once and leaves /home/settings as the settings location.
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        TabKeyCommands keys;
        keys.setRouter(&router);
        int asked = 0;
        connect(&router, &MainRouter::settingsRequested, this, [&asked] { ++asked; });
        keys.activate(int(keys.sequences().indexOf("Ctrl+,")));
        QCOMPARE(asked, 1);
        QCOMPARE(router.location(), "/home");
        QCOMPARE(router.settingsLocation(), "/home/settings");
    }

    // While the panels are shown, their branch switch takes the key.
    void panelsTakeTheTab()
    {
        // Once a panel branch selector is set, a branch key goes to it as the branch index, and
        // the router's own current branch stays Home.
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        QList<int> panelBranches;
        router.setPanelBranchSelector([&panelBranches](int branch) { panelBranches.append(branch); });
        TabKeyCommands keys;
        keys.setRouter(&router);
        keys.activate(int(keys.sequences().indexOf("Ctrl+4")));
        QCOMPARE(panelBranches, QList<int> {Branch::Account});
        QCOMPARE(router.currentBranch(), Branch::Home);
    }
};

QTEST_GUILESS_MAIN(TestTabKeyCommands)
#include "tst_tab_key_commands.moc"
