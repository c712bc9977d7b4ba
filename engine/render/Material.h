#pragma once
// Material: a shader and named properties (float, vector, colour, texture), set and read
// by name. A copy of a template is an ordinary copy: `auto m = std::make_shared<Material>(*t)`
// (or Instantiate). Reading a property that was never set gives the default (0, (0,0,0,0),
// white, no texture); "_Color" is the tint and "_MainTex" the main texture by convention.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Shader;
class Texture2D;

class Material {
public:
    enum class PropertyType : std::uint8_t { Float, Vector, Color, Texture };
    struct Property {
        std::string name;
        PropertyType type;
        Vec4 value{0};
        std::shared_ptr<Texture2D> texture;
    };

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}
    // The named shader of the assets folder (Shader::Find).
    explicit Material(const std::string& shaderName);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Instantiate(const Material& source) {
        return std::make_shared<Material>(source);
    }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) {
        _shader = std::move(shader);
        ++_version;
    }

    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, Vec4 value);
    void SetColor(const std::string& name, Color value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    float GetFloat(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return FindProperty(name) != nullptr; }

    // "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    const std::vector<Property>& Properties() const { return _properties; }
    const Property* FindProperty(const std::string& name) const;
    // Grows on every change; lets batches notice a change cheaply.
    std::uint64_t Version() const { return _version; }
    // The version with its textures' pixels; 0 when a texture's changes are not counted.
    std::uint64_t ContentVersion() const;

private:
    Property& Slot(const std::string& name, PropertyType type);

    std::shared_ptr<Shader> _shader;
    std::vector<Property> _properties;
    std::uint64_t _version = 0;
};

}  // namespace Engine
