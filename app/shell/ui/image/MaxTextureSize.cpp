/*
 * Finds the GPU's largest texture side once per process by making a throwaway OpenGL context
 * current on an offscreen surface. A result of 0 means no limit is known: another graphics API, a
 * software platform, or any step that failed.
 */
#include "shell/ui/image/MaxTextureSize.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace tavlo {

namespace {

int askOpenGl()
{
    // Windows drawn off screen (tests) render in software, with no limit to ask.
    const QString platform = QGuiApplication::platformName();
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL || platform == u"offscreen"
        || platform == u"minimal")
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
    // The function-local static runs the query on the first call only, and concurrent first
    // callers wait for that one query.
    static const int size = askOpenGl();
    return size;
}

} // namespace tavlo
