/*
 * Builds a compose card's cubit and controller once QML has set its properties, from made-up users
 * and statuses chosen by kind. It also opens the card's photo menu and photo picker by object
 * name. compose and controller stay null until componentComplete runs, and built tells bindings to
 * read them again. The controller gets no router, host, activity or events, and every account
 * lookup returns the one sample account.
 */
#include "SampleCompose.h"

#include "data/boxes/Draft.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickItem>
#include <QUrl>

namespace tavlo::samples {
namespace {

UserProfile user(const QString& id, const QString& screenName)
{
    UserProfile profile;
    profile.id = id;
    // uniqueId is the id prefixed with '~', so "me" gives "~me", the same value the account below
    // carries as its unique id.
    profile.uniqueId = QLatin1Char('~') + id;
    profile.screenName = screenName;
    return profile;
}

// Every status gets the same rawId, source and creation time; only id, author and text vary.
Status status(const QString& id, const UserProfile& author, const QString& text)
{
    Status status;
    status.id = id;
    status.rawId = 1;
    status.user = author;
    status.text = text;
    status.source = QStringLiteral("web");
    status.createdAt = QStringLiteral("Sat Dec 12 08:00:00 +0000 2026");
    return status;
}

QString mention(const QString& id, const QString& name)
{
    // The HTML a status text carries for an @mention: the id goes into the link and the name is
    // the visible text.
    return QStringLiteral("@<a href=\"http://fanfou.com/%1\" class=\"former\">%2</a>").arg(id, name);
}

// A photo a draft keeps: a gradient with a circle.
QString drawPhoto(const QString& path)
{
    // 480×360 with the gradient running corner to corner; the 180-wide circle at (150, 90) is
    // centred at (240, 180), the image's centre.
    QImage image(QSize(480, 360), QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 480, 360);
    gradient.setColorAt(0, QColor(0x2f, 0x80, 0xed));
    gradient.setColorAt(1, QColor(0xf2, 0x99, 0x4a));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QRect(150, 90, 180, 180));
    // Painting ends before the image is saved, so the saved file holds all of the drawing.
    painter.end();
    image.save(path, "JPEG", 85);
    return path;
}

} // namespace

SampleCompose::SampleCompose(QObject* parent)
    : QObject(parent)
{
}

SampleCompose::~SampleCompose() = default;

void SampleCompose::componentComplete()
{
    const UserProfile me = user(QStringLiteral("me"), QStringLiteral("Tavlo"));
    const UserAccount account {QStringLiteral("~me"), me, {}};
    const UserProfile author = user(QStringLiteral("yuki"), QStringLiteral("Yuki"));
    // These statuses carry no text; they only put three authors among the profiles seen on screen,
    // for mention suggestions.
    m_seen.update({status(QStringLiteral("a"), user(QStringLiteral("alice"), QStringLiteral("alice")), {}),
        status(QStringLiteral("b"), user(QStringLiteral("malcolm"), QStringLiteral("Malcolm")), {}),
        status(QStringLiteral("c"), user(QStringLiteral("al.wen"), QStringLiteral("艾伦")), {})});

    std::optional<Draft> draft;
    std::optional<Status> replyTo;
    std::optional<Status> repostOf;
    // Draft photos live inside the temporary directory, which is removed with this object; mkpath
    // also creates any missing parent folders.
    const QString folder = m_folder.filePath(QStringLiteral("draft_images"));
    QDir().mkpath(folder);
    // "new" or any other kind leaves draft, replyTo and repostOf all empty.
    if (m_kind == u"reply") {
        replyTo = status(QStringLiteral("s1"), author,
            mention(QStringLiteral("yuki"), QStringLiteral("Yuki")) + QStringLiteral(" ")
                + mention(QStringLiteral("hana"), QStringLiteral("Hana")) + QStringLiteral(" ")
                + mention(QStringLiteral("ren"), QStringLiteral("Ren")) + QStringLiteral(" lunch at noon?"));
    } else if (m_kind == u"repost") {
        repostOf
            = status(QStringLiteral("s2"), author, QStringLiteral("The first snow fell on the river today."));
    } else if (m_kind == u"draft") {
        Status kept
            = status(QStringLiteral("d1"), me, QStringLiteral("Sunset over the bridge, saved for later"));
        kept.photo = StatusPhoto {};
        // The photo is drawn to disk first, so the draft points at a file that exists.
        kept.photo->filePath = drawPhoto(QDir(folder).filePath(QStringLiteral("prepared-sample.jpg")));
        kept.location = QStringLiteral("31.2304,121.4737");
        // The draft's uuid equals the kept status's id, and its accountId matches
        // account.uniqueId; the status itself is stored as JSON text.
        draft = Draft {.uuid = kept.id,
            .accountId = account.uniqueId,
            .createdAt = 1,
            .lastModified = 1,
            .statusJson = QString::fromUtf8(kept.toJson().toJsonText()),
            .fullRepostText = false};
    }
    m_compose = std::make_unique<ComposeCubit>(
        draft, m_fullRepostText, replyTo, QString(), QList<DroppedMedia> {}, repostOf, account);
    // The controller holds a reference to the cubit. m_controller is declared after m_compose, so
    // it is destroyed first.
    m_controller = std::make_unique<ComposeController>(*m_compose,
        ComposeController::Services {.router = nullptr,
            .pageKey = {},
            .activity = nullptr,
            .onScreenProfiles = &m_seen,
            .host = nullptr,
            .preferences = m_preferences,
            .events = nullptr,
            .currentAccount = account,
            .accountWithId = [account](const QString&) { return std::optional(account); },
            .draftImagesFolder = folder,
            // No positioning in pictures.
            .positionSource = [](QObject*) { return nullptr; },
            .clock = &Clock::system()});
    // Emitted last, after both objects exist, so a binding that re-reads compose and controller
    // finds them non-null.
    emit built();
}

void SampleCompose::openPhotoMenu(QQuickItem* page)
{
    // A null page or a page with no child of that name does nothing; "open" is called by name, so
    // any QML object with an open method works.
    if (QObject* menu = page ? page->findChild<QObject*>(QStringLiteral("composePhotoMenu")) : nullptr)
        QMetaObject::invokeMethod(menu, "open");
}

void SampleCompose::openPhotoPicker(QQuickItem* page)
{
    QObject* picker = page ? page->findChild<QObject*>(QStringLiteral("composePhotoPicker")) : nullptr;
    if (!picker)
        return;
    // Each call draws both photos again, overwriting the files from an earlier call.
    const QString folder = m_folder.filePath(QStringLiteral("Pictures"));
    QDir().mkpath(folder);
    drawPhoto(QDir(folder).filePath(QStringLiteral("Bridge at dusk.jpg")));
    drawPhoto(QDir(folder).filePath(QStringLiteral("River.jpg")));
    // The folder is set before open so the picker starts there.
    picker->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    QMetaObject::invokeMethod(picker, "open");
}

} // namespace tavlo::samples
