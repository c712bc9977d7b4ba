/*
 * Builds GL programs from source and keeps the asset shaders in a cache keyed by name. Find reads
 * the two files and passes them to FromSource, which compiles, links and lists the active uniforms
 * that drawing later walks through. Each shader and cache entry carries the device generation it
 * was made in. When that no longer matches the current device, Find builds the shader anew, and
 * the destructor leaves the old program name alone.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Gles3.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the terminating zero. At least one character is reserved, and
    // the loop below trims the zero and trailing line breaks so the text fits in a log line.
    std::string text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// Returns 0 on failure with the stage and GL's log in `error`; on success `error` is left as it
// was and the caller owns the shader object.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

Shader::UniformType TypeOf(GLenum t) {
    switch (t) {
        case GL_FLOAT:
            return Shader::UniformType::Float;
        case GL_FLOAT_VEC2:
            return Shader::UniformType::Vec2;
        case GL_FLOAT_VEC3:
            return Shader::UniformType::Vec3;
        case GL_FLOAT_VEC4:
            return Shader::UniformType::Vec4;
        case GL_FLOAT_MAT4:
            return Shader::UniformType::Mat4;
        case GL_SAMPLER_2D:
            return Shader::UniformType::Sampler;
        // Types without a case here are still listed among the uniforms, but drawing sets no value
        // for them.
        default:
            return Shader::UniformType::Other;
    }
}

bool ReadFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A null shader marks a failed load in that generation.
struct CacheEntry {
    std::uint64_t generation;
    std::shared_ptr<Shader> shader;
};
std::map<std::string, CacheEntry>& Cache() {
    static std::map<std::string, CacheEntry> cache;
    return cache;
}

}  // namespace

Shader::~Shader() {
    // A program from another generation is not deleted, since its number may name a different
    // object on the current device.
    if (_program != 0 && _generation == RenderDevice::CurrentGeneration())
        glDeleteProgram(_program);
}

int Shader::Location(const std::string& uniform) const {
    for (const auto& u : _uniforms) {
        if (u.name == uniform)
            return u.location;
    }
    // GL silently ignores a uniform set at location -1, so an unknown name does no harm there.
    return -1;
}

std::shared_ptr<Shader> Shader::FromSource(const std::string& name, const std::string& vertex,
                                           const std::string& fragment, std::string* error) {
    std::string message;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, message);
    // The fragment stage is compiled only if the vertex stage succeeded, so `message` holds the
    // first failure.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, message) : 0;
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            message = "link: " + InfoLog(program, true);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // The stage objects are not needed after linking. Deleting one that is attached to a live
    // program only marks it, and GL frees it together with the program.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
    if (program == 0) {
        Log::Error("Shader {} - {}", name, message);
        if (error)
            *error = message;
        return nullptr;
    }
    std::shared_ptr<Shader> shader(new Shader());
    shader->_name = name;
    shader->_program = program;
    shader->_generation = RenderDevice::CurrentGeneration();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string uniformName(buffer, static_cast<std::size_t>(length));
        // GL reports an array as its first element, such as "_Points[0]". It is stored as
        // "_Points" so that materials can use the plain name, while the location is still looked
        // up with the full reported name.
        if (auto bracket = uniformName.find('['); bracket != std::string::npos)
            uniformName.resize(bracket);
        shader->_uniforms.push_back({uniformName, TypeOf(type), glGetUniformLocation(program, buffer)});
    }
    return shader;
}

std::shared_ptr<Shader> Shader::ForCurrentDevice(const std::shared_ptr<Shader>& shader) {
    // Null passes straight through, and a shader of the current device is returned without a cache
    // lookup.
    if (!shader || shader->_generation == RenderDevice::CurrentGeneration())
        return shader;
    // Only the name carries over to the new device, so a shader made by FromSource comes back only
    // if the assets folder has files of that name; otherwise the result is null.
    return Find(shader->_name);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto gen = RenderDevice::CurrentGeneration();
    auto& cache = Cache();
    // An entry of the current generation is returned even when its shader is null, so failed files
    // are not read again on this device.
    if (auto it = cache.find(name); it != cache.end() && it->second.generation == gen)
        return it->second.shader;
    std::string vertex, fragment;
    auto base = AssetsFolder() / "shaders" / name;
    std::shared_ptr<Shader> shader;
    if (!ReadFile(base.string() + ".vert", vertex) || !ReadFile(base.string() + ".frag", fragment)) {
        Log::Error("Shader {} - cannot read {}.vert / .frag", name, base.string());
    } else {
        shader = FromSource(name, vertex, fragment);
    }
    // A failure is remembered too, so a missing shader is reported once per device, not
    // once per draw.
    cache[name] = {gen, shader};
    return shader;
}

}  // namespace Engine
