#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The privacy notice a user agrees to before adding the first account or
// importing an archive; the policy's address is a build setting.
class PrivacyNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PrivacyNotice(QObject* parent = nullptr);

    static QUrl policyUrl();
    // The notice in the current language, ending with the policy's address.
    Q_INVOKABLE QString message() const;
};

} // namespace tavlo
