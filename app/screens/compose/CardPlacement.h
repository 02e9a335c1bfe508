#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Where the compose card sits: its bottom on the bottom of the room left
// above the keyboard while the card is tall, never higher than 8 pixels below
// the top safe area and never lower than a third of the screen; and how long
// a move there takes, so the card rises with the keyboard.
class CardPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // The height taken for a card not measured yet.
    static constexpr double kUnmeasuredHeight = 300;
    static constexpr int kLongestMoveMs = 200;

    explicit CardPlacement(QObject* parent = nullptr);

    Q_INVOKABLE static double top(double screenHeight, double keyboardInset, double bottomSafeArea,
        double topSafeArea, double cardHeight);
    // Whole milliseconds; 0 when the card jumps (no more than 300 pixels of room).
    Q_INVOKABLE static int moveMilliseconds(
        double previousTop, double top, double screenHeight, double keyboardInset, double bottomSafeArea);
};

} // namespace tavlo
