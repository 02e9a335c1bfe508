/*
 * Builds profile and user-list page controllers over cubits filled from profile_samples.json and
 * closed at once, so the pages draw with no requests to the service. setKind rereads the fixture,
 * drops the old controller first, points the three sample timelines at new fixtures, replaces the
 * profile and friendship cubits and builds a new controller, then emits changed. Background
 * pictures named "sample:" plus a kind are drawn once into a temporary directory and reused by
 * path from then on.
 */
#include "SampleProfile.h"

#include "data/http/ApiRepository.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace tavlo::samples {

namespace {

constexpr auto kSamplePicture = "sample:";

// Read afresh on every call. A missing file warns and gives an empty object, and unparsable JSON
// also gives an empty object, so every user, friendship and list lookup then comes back empty.
QJsonObject profileFixture()
{
    QFile input(
        QDir(QStringLiteral(TAVLO_SAMPLE_FIXTURES_DIR)).filePath(QStringLiteral("profile_samples.json")));
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("SampleProfile: cannot read profile_samples.json");
        return {};
    }
    return QJsonDocument::fromJson(input.readAll()).object();
}

// Each caller gets its own repository with empty credentials over the given transport.
std::shared_ptr<ApiRepository> noService(const NetworkTransport& network)
{
    return std::make_shared<ApiRepository>(Credentials {}, network);
}

// The relationship with the user as the fixture gives it, then closed: the
// page reads it and asks the service nothing.
class FixedFriendship : public FriendshipCubit {
public:
    FixedFriendship(
        const QString& userId, const QJsonObject& friendship, std::shared_ptr<ApiRepository> repository)
        : FriendshipCubit(QStringLiteral("me"), std::move(repository))
    {
        // A kind with no friendship entry leaves the default state; the cubit is closed either
        // way.
        if (!friendship.isEmpty()) {
            FriendshipState state;
            state.friendships.insert(userId, {Friendship::fromJson(friendship), false});
            emitState(state);
        }
        close();
    }
};

// A whole list of users, then closed.
class FixedUserList : public UserListCubit {
public:
    FixedUserList(const QJsonArray& users, std::shared_ptr<ApiRepository> repository)
        : UserListCubit(std::move(repository))
    {
        UserListState state;
        // The list is set to an empty list before filling, so an empty fixture array still reads
        // as a list with no users.
        state.userList = QList<UserProfile>();
        for (const QJsonValue& user : users)
            state.userList->append(UserProfile::fromJson(user.toObject()));
        // With no more items the list never asks for another page; requestPage below answers an
        // empty list without using the client.
        state.hasMoreItems = false;
        emitState(state);
        close();
    }

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient&, int) override { co_return QList<UserProfile>(); }
};

// A light sky or a night one, with a few shapes so the blur shows.
QImage drawBackground(bool bright)
{
    // Always 640 by 400, whatever size the page shows it at.
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 640, 400);
    gradient.setColorAt(0, bright ? QColor(0xfd, 0xf6, 0xe3) : QColor(0x0b, 0x14, 0x2b));
    gradient.setColorAt(1, bright ? QColor(0xcf, 0xe8, 0xff) : QColor(0x3a, 0x1c, 0x5c));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bright ? QColor(0xff, 0xd1, 0x66) : QColor(0xf0, 0xf0, 0xff, 200));
    painter.drawEllipse(QPoint(480, 110), 60, 60);
    return image;
}

} // namespace

SampleProfile::SampleProfile(QObject* parent)
    : QObject(parent)
{
}

SampleProfile::~SampleProfile() = default;

QString SampleProfile::backgroundFile(const QString& name)
{
    // Drops the "sample:" prefix, so "sample:bright" becomes "bright" and is kept as bright.png.
    // Any kind other than "bright" draws the night sky.
    const QString kind = name.mid(QLatin1String(kSamplePicture).size());
    const QString path = m_pictures.filePath(kind + QStringLiteral(".png"));
    // Drawn only when the file is missing, so each kind is painted once for the life of the
    // temporary directory.
    if (!QFile::exists(path))
        drawBackground(kind == u"bright").save(path, "PNG");
    return path;
}

void SampleProfile::setKind(const QString& kind)
{
    m_kind = kind;
    const QJsonObject fixture = profileFixture();
    const UserProfile user
        = UserProfile::fromJson(fixture.value(QLatin1String("users")).toObject().value(kind).toObject());
    // The controller goes first because it holds the cubits and timelines replaced below.
    m_controller.reset();
    m_posts.setFixture(QStringLiteral("profile_posts_sample.json"));
    m_oldestPosts.setFixture(QStringLiteral("profile_posts_sample.json"));
    // Only "stranger" and "self" get fixture photos; every other kind gets empty_sample.json.
    m_photos.setFixture(kind == u"stranger" || kind == u"self" ? QStringLiteral("profile_photos_sample.json")
                                                               : QStringLiteral("empty_sample.json"));
    for (SampleTimeline* timeline : {&m_posts, &m_oldestPosts, &m_photos}) {
        if (timeline->timeline())
            timeline->timeline()->close();
    }
    // The cubit starts from the fixture user and is closed at once, so it never fetches.
    m_profile = std::make_unique<ProfileCubit>(user.id, noService(m_network), nullptr, user);
    m_profile->close();
    m_friendship = std::make_unique<FixedFriendship>(user.id,
        fixture.value(QLatin1String("friendships")).toObject().value(kind).toObject(), noService(m_network));

    // Both lookups resolve a picture name to the local file drawn above; fileOf finishes without
    // suspending.
    ProfileBackground::Pictures pictures {
        .fileOf = [this](QString url) -> QCoro::Task<QString> { co_return backgroundFile(url); },
        .sourceOf
        = [this](const QString& url) { return QUrl::fromLocalFile(backgroundFile(url)).toString(); }};
    // No router is given, and the self id "me" is the one FixedFriendship is built for.
    m_controller
        = std::make_unique<ProfilePageController>(ProfilePageController::Holders {.profile = m_profile.get(),
                                                      .friendship = m_friendship.get(),
                                                      .newestPosts = m_posts.timeline(),
                                                      .oldestPosts = m_oldestPosts.timeline(),
                                                      .photos = m_photos.timeline(),
                                                      .filters = m_posts.filters()},
            ProfilePageController::Services {.router = nullptr,
                .webHost = QStringLiteral("fanfou.com"),
                .accountId = QStringLiteral("~me"),
                .selfUserId = QStringLiteral("me"),
                .pictures = std::move(pictures)});
    emit changed();
}

SampleUserList::SampleUserList(QObject* parent)
    : QObject(parent)
{
}

SampleUserList::~SampleUserList() = default;

void SampleUserList::setKind(const QString& kind)
{
    m_kind = kind;
    const QJsonArray users = profileFixture().value(QLatin1String("lists")).toObject().value(kind).toArray();
    // Reset before the list is replaced, because the controller holds a pointer to it.
    m_controller.reset();
    m_list = std::make_unique<FixedUserList>(users, noService(m_network));
    // Only the "requests" kind opens the list as follow requests.
    m_controller = std::make_unique<UserListPageController>(
        m_list.get(), kind == u"requests", UserListPageController::Services {});
    emit changed();
}

} // namespace tavlo::samples
