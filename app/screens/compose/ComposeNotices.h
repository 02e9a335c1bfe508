#pragma once

#include "shell/ui/dialogs/AlertButtonType.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavlo {

// What the compose page shows over itself, decided in C++ and drawn by the
// page: alerts with their buttons, the loading overlay and toasts.
class ComposeNotices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The compose page is given its notices")

public:
    struct Button {
        QString title;
        AlertButtonType::Type type = AlertButtonType::Normal;
        // Run once the alert closed; none only closes it.
        std::function<void()> action;
    };

    explicit ComposeNotices(QObject* parent = nullptr);

    void alert(const QString& title, const QString& message, const QList<Button>& buttons);
    void showLoading(const QString& text) { emit loadingShown(text); }
    void hideLoading() { emit loadingHidden(); }
    void toast(const QString& title, SnackBarContentType::Type type) { emit snackBarShown(title, type); }

signals:
    // actions: AlertButtonItem objects, which the alert takes as its children.
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);
    void loadingShown(const QString& text);
    void loadingHidden();
    void snackBarShown(const QString& title, tavlo::SnackBarContentType::Type contentType);
};

} // namespace tavlo
