#pragma once

#include "data/models/Status.h"

#include <QObject>
#include <QString>

namespace tavlo {

// The status being composed and the hint the empty editor shows.
class ComposeState {
    Q_GADGET
    Q_PROPERTY(tavlo::Status status MEMBER status CONSTANT)
    Q_PROPERTY(QString placeholder MEMBER placeholder CONSTANT)

public:
    Status status;
    QString placeholder;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::ComposeState)
