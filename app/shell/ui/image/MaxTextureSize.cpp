#include "shell/ui/image/MaxTextureSize.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace tavlo {

namespace {

int askOpenGl()
{
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return 0;
    QOpenGLContext context;
    if (!context.create())
        return 0;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 0;
    GLint size = 0;
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    context.doneCurrent();
    return size;
}

} // namespace

int maxTextureSize()
{
    static const int size = askOpenGl();
    return size;
}

} // namespace tavlo
