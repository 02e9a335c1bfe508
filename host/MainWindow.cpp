#include "MainWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

#include <algorithm>

namespace tavlo {

namespace {
constexpr auto kFrameKey = "MainFlutterWindow/frame";
}

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Tavlo"));
    setMinimumSize(kMinimumSize);
    resize(initialSizeFor(screen() ? screen()->availableGeometry() : QRect()));
    restoreFrame();

    // Ctrl+, is the application's (the tabs' keys): a second shortcut on the
    // same keys would make both ambiguous, and neither would fire.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &MainWindow::quitRequested);
}

QSize MainWindow::initialSizeFor(const QRect& availableGeometry)
{
    if (!availableGeometry.isValid())
        return kInitialSize;
    const int height = std::clamp(
        availableGeometry.height() - kDecorationAllowance, kMinimumSize.height(), kInitialSize.height());
    return {kInitialSize.width(), height};
}

void MainWindow::present()
{
    // Shown again, a window manager would place the window anew and that
    // place would be saved over the user's: the saved frame goes first.
    if (!isVisible()) {
        restoreFrame();
        show();
    }
    if (windowStates() & Qt::WindowMinimized)
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
    raise();
    requestActivate();
}

bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
        if (isVisible())
            saveFrame();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

void MainWindow::restoreFrame()
{
    const QRect saved = QSettings().value(kFrameKey).toRect();
    if (!saved.isValid())
        return;
    QRect frame = saved;
    frame.setSize(frame.size().expandedTo(kMinimumSize));
    // A frame saved on a screen that is gone keeps its size but not its place.
    if (!QGuiApplication::screenAt(frame.center()))
        frame.moveTopLeft(QPoint(0, 0));
    setGeometry(frame);
}

void MainWindow::saveFrame() const
{
    QSettings().setValue(kFrameKey, geometry());
}

} // namespace tavlo
