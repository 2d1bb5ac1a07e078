#pragma once

#include <string>
#include <string_view>

#include "engine/render/Gl.h"
#include "engine/result/Result.h"

namespace Zundrel::Engine {

// A linked vertex and fragment shader; the program goes with the object. Needs a current context.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles both bodies for the profile and links them; the failure names the program, the stage
    // and the compiler's log.
    static Result<ShaderProgram> Build(const GlProfile& profile, std::string_view name,
                                       std::string_view vertexBody, std::string_view fragmentBody);

    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the program has no such uniform (or the compiler dropped it).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit ShaderProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace Zundrel::Engine
