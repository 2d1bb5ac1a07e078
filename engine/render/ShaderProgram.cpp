/*
 * Builds GL programs from shader bodies and ties their lifetime to an object. Build compiles the
 * two stages, links them and hands back either a ShaderProgram or a Failure with the driver's log,
 * deleting on every path the GL objects it no longer needs. An id of 0 means that an object owns
 * nothing, which is the state a move leaves behind.
 */
#include "engine/render/ShaderProgram.h"

#include <utility>
#include <vector>

namespace Zundrel::Engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero byte, so 1 means an empty log.
    if (length <= 1) {
        return "no log";
    }
    std::vector<char> text(static_cast<size_t>(length));
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// On success the caller owns the shader and must delete it.
Result<GLuint> Compile(GLenum stage, const GlProfile& profile, std::string_view name, std::string_view body) {
    const std::string source = ShaderSource(profile, body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // GL copies the text during this call, so `source` need only live until then. The null lengths
    // mean that the string ends at its zero byte.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log must be read before the shader is deleted.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        return Failure{"shader program '" + std::string(name) + "': the " +
                       (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       " shader does not compile: " + log};
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test a self-move would delete the program the object keeps using.
    if (this != &other) {
        if (id_ != 0) {
            glDeleteProgram(id_);
        }
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

Result<ShaderProgram> ShaderProgram::Build(const GlProfile& profile, std::string_view name,
                                           std::string_view vertexBody, std::string_view fragmentBody) {
    Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, profile, name, vertexBody);
    if (!vertex) {
        return Failure{vertex.Error()};
    }
    Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, profile, name, fragmentBody);
    if (!fragment) {
        // The vertex shader compiled but is not attached to a program yet, so it has to be deleted
        // here.
        glDeleteShader(vertex.Value());
        return Failure{fragment.Error()};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.Value());
    glAttachShader(program, fragment.Value());
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it goes when the program does. Done before the
    // link check, this covers both outcomes.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        return Failure{"shader program '" + std::string(name) + "' does not link: " + log};
    }
    return ShaderProgram(program);
}

}  // namespace Zundrel::Engine
