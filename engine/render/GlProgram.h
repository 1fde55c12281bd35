#pragma once
// A linked GLSL program. Sources are written without a #version line: the desktop build
// prefixes GLSL 330 core, and the shaders keep to what GLSL ES 3.00 also accepts (with a
// default float precision), so the phone build only swaps the prefix.

#include <string>

namespace engine::render {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure logs the driver's message and returns false.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    unsigned id() const { return id_; }
    /// -1 when the program has no such active uniform.
    int Uniform(const char* name) const;

  private:
    unsigned id_ = 0;
};

}  // namespace engine::render
