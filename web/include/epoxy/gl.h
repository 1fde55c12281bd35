#pragma once
// libepoxy's place in the browser build. WebGL 2 is OpenGL ES 3.0, whose functions emscripten
// links directly, so no loader is needed; the two queries the renderer makes of libepoxy
// answer for that context.

#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
    return false;
}

/// The context's version as libepoxy gives it: 10 * major + minor (30 for WebGL 2).
inline int epoxy_gl_version() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return 10 * major + minor;
}
