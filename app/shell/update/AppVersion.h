#pragma once

#include <QString>

namespace tavlo {

// The version text and build number this program was built as (the CMake
// project version and the TAVLO_BUILD_NUMBER build setting).
struct AppVersion {
    QString text;
    int build = 0;

    static AppVersion running();
};

} // namespace tavlo
