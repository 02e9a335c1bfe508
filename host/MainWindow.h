#pragma once

#include <QQuickView>

// The one window of Tavlo. Its frame is saved under "MainFlutterWindow" and
// wins over the initial size on the next launch.
class MainWindow : public QQuickView {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{400, 720};
    static constexpr QSize kInitialSize{500, 720};

    MainWindow();

    // Brings the window back when it is hidden or closed.
    void present();

protected:
    bool event(QEvent* event) override;

private:
    void restoreFrame();
    void saveFrame() const;
};
