#pragma once

#include "data/models/UserProfile.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

class CacheManager;

// The picture behind a profile's header and whether its top is bright,
// which picks the colour of the icons drawn over it. The picture comes from
// the image cache and is read on a worker; an answer for a picture no longer
// shown is dropped.
class ProfileBackground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A profile page is given its background")
    // Empty when the user has neither a background nor a large avatar.
    Q_PROPERTY(QString url READ url NOTIFY changed)
    // What an Image item loads to show it.
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(tavlo::ProfileBackground::Brightness brightness READ brightness NOTIFY changed)

public:
    // Unknown until the picture was read, and when it could not be.
    enum class Brightness { Unknown, Bright, Dark };
    Q_ENUM(Brightness)

    // Where pictures come from: the local file of an address (downloaded
    // when needed), and what an Image item loads for it.
    struct Pictures {
        std::function<QCoro::Task<QString>(QString url)> fileOf {};
        std::function<QString(const QString& url)> sourceOf {};

        // The application's image cache; without one nothing is read and
        // the brightness stays unknown.
        static Pictures cached(CacheManager* cache);
    };

    explicit ProfileBackground(Pictures pictures, QObject* parent = nullptr);

    // The background picture, else the large avatar, else none.
    static QString urlOf(const UserProfile& profile);
    // Reads whether a picture file's top quarter is bright; none when it
    // cannot be decoded.
    static std::optional<bool> isFileBright(const QString& path);

    const QString& url() const { return m_url; }
    QString source() const;
    Brightness brightness() const { return m_brightness; }

    // Follows the profile shown; the same picture is not read again.
    void show(const std::optional<UserProfile>& profile);

signals:
    void changed();

private:
    QCoro::Task<> analyse(QString url, quint64 generation);
    void settle(Brightness brightness);

    Pictures m_pictures;
    QString m_url;
    Brightness m_brightness = Brightness::Unknown;
    quint64 m_generation = 0;
};

} // namespace tavlo
