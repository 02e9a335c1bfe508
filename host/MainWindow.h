#pragma once

#include <QQuickView>

namespace tavlo {

// The one window of Tavlo. Its frame is saved under "MainFlutterWindow" and
// wins over the initial size on the next launch. Ctrl+, asks for the settings,
// Ctrl+Q for the end of the program.
class MainWindow : public QQuickView {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize {400, 720};
    static constexpr QSize kInitialSize {500, 720};

    MainWindow();

    // Brings the window back, in its saved frame, when it is hidden or closed.
    void present();

signals:
    void settingsRequested();
    void quitRequested();

protected:
    bool event(QEvent* event) override;

private:
    void restoreFrame();
    void saveFrame() const;
};

} // namespace tavlo
