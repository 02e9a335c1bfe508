/*
 * Tests that OnScreenUserProfiles keys profiles by user id and that a later update replaces a seen
 * user's profile while keeping the others.
 */
#include "logic/activity/OnScreenUserProfiles.h"

#include <QTest>

using namespace tavlo;

namespace {

Status statusBy(const QString& userId, const QString& screenName)
{
    Status status;
    status.user.id = userId;
    status.user.screenName = screenName;
    return status;
}

} // namespace

class TestOnScreenUserProfiles : public QObject {
    Q_OBJECT
private slots:
    void aUserSeenAgainReplacesTheOlderProfile()
    {
        OnScreenUserProfiles profiles;
        profiles.update({statusBy("a", "Ann"), statusBy("b", "Bob")});
        const QHash<QString, UserProfile> before = profiles.profiles();
        profiles.update({statusBy("a", "Ann Lee")});

        QCOMPARE(profiles.profiles().size(), 2);
        QCOMPARE(profiles.profiles().value("a").screenName, "Ann Lee");
        QCOMPARE(profiles.profiles().value("b").screenName, "Bob");
        // before is a copy made earlier, so it still holds the older profile.
        QCOMPARE(before.value("a").screenName, "Ann");
    }
};

QTEST_GUILESS_MAIN(TestOnScreenUserProfiles)
#include "tst_on_screen_user_profiles.moc"
