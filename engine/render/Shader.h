#pragma once
// Shader: a GLSL ES 3.0 program made from assets/shaders/<name>.vert and <name>.frag.
// Vertex attributes have fixed locations (see Mesh.h); the renderer sets "_ObjectToClip"
// (mat4) and every uniform a material names; uniforms a material lacks get defaults
// (numbers 0, "_Color" white, samplers a white texture).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Shader {
public:
    enum class UniformType : std::uint8_t { Float, Vec2, Vec3, Vec4, Mat4, Sampler, Other };
    struct Uniform {
        std::string name;
        UniformType type;
        int location;
    };

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The named shader of the assets folder, compiled once per device; null (error logged)
    // when its files are missing or do not compile.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // A shader from source text, for tests and tools.
    static std::shared_ptr<Shader> FromSource(const std::string& name, const std::string& vertex,
                                              const std::string& fragment, std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    std::uint32_t Program() const { return _program; }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    int Location(const std::string& uniform) const;
    // The device generation the program was made in (RenderDevice::CurrentGeneration).
    std::uint64_t Generation() const { return _generation; }
    // This shader if it belongs to the current device, else the same-named asset shader
    // compiled for it (a material outlives the device it was made on).
    static std::shared_ptr<Shader> ForCurrentDevice(const std::shared_ptr<Shader>& shader);

private:
    Shader() = default;
    std::string _name;
    std::uint32_t _program = 0;
    std::uint64_t _generation = 0;
    std::vector<Uniform> _uniforms;
};

}  // namespace Engine
