#pragma once

#include <QQuickView>

namespace tavlo {

// The one window of Tavlo. Its frame is saved under "MainFlutterWindow" and
// wins over the initial size on the next launch. Ctrl+Q asks for the end of
// the program.
class MainWindow : public QQuickView {
    Q_OBJECT
public:
    // Low enough for a laptop's 768 pixels less a panel and a title bar: the
    // pages scroll.
    static constexpr QSize kMinimumSize {400, 560};
    static constexpr QSize kInitialSize {500, 720};
    // What a window manager's title bar and borders may take beside the
    // window's own size.
    static constexpr int kDecorationAllowance = 48;

    MainWindow();

    // The first size on a screen with that free area: the initial size,
    // shortened to fit, never below the minimum.
    static QSize initialSizeFor(const QRect& availableGeometry);

    // Brings the window back, in its saved frame, when it is hidden or closed.
    void present();

signals:
    void quitRequested();

protected:
    bool event(QEvent* event) override;

private:
    void restoreFrame();
    void saveFrame() const;
};

} // namespace tavlo
