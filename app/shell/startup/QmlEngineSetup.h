#pragma once

class QQmlEngine;

namespace tavlo {

class AppServices;

// Prepares an engine to load the application's QML: our Controls style, the
// modules compiled into the resources, the image providers of the image cache
// and the icons, and retranslation when the language changes. The
// application's view and the sample pages share it.
void setUpQmlEngine(QQmlEngine& engine, AppServices& services);

} // namespace tavlo
