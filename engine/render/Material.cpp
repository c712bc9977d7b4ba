/*
 * Stores shader properties in a small list searched by name, and counts changes so that users can
 * tell when a drawing is out of date. Every setter goes through Slot, which finds or adds the
 * entry and raises the version; the getters go through FindProperty and fall back to a default.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

Material::Material(const std::string& shaderName) : _shader(Shader::Find(shaderName)) {}

std::uint64_t Material::ContentVersion() const {
    // Folds each texture's version into the material's own, in property order. Compare results
    // only for equality: they are mixed and may wrap, and 0 is kept for "cannot tell".
    std::uint64_t v = _version + 1;
    for (const auto& p : _properties) {
        if (!p.texture)
            continue;
        std::uint64_t t = p.texture->ContentVersion();
        if (t == 0)
            return 0;
        v = v * 1099511628211ull + t;
    }
    return v != 0 ? v : 1;
}

const Material::Property* Material::FindProperty(const std::string& name) const {
    for (const auto& p : _properties) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

Material::Property& Material::Slot(const std::string& name, PropertyType type) {
    // Counts even when the value set is the same, so callers that set every frame should compare
    // first.
    ++_version;
    for (auto& p : _properties) {
        if (p.name == name) {
            p.type = type;
            return p;
        }
    }
    // May move the list, so a returned reference or a FindProperty pointer holds only until the
    // next property is added.
    _properties.push_back({name, type, Vec4{0}, nullptr});
    return _properties.back();
}

void Material::SetFloat(const std::string& name, float value) {
    Slot(name, PropertyType::Float).value = Vec4{value, 0, 0, 0};
}

void Material::SetVector(const std::string& name, Vec4 value) {
    Slot(name, PropertyType::Vector).value = value;
}

void Material::SetColor(const std::string& name, Color value) {
    Slot(name, PropertyType::Color).value = value.ToVec4();
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
    Slot(name, PropertyType::Texture).texture = std::move(texture);
}

float Material::GetFloat(const std::string& name) const {
    const auto* p = FindProperty(name);
    return p ? p->value.x : 0.0f;
}

Vec4 Material::GetVector(const std::string& name) const {
    const auto* p = FindProperty(name);
    return p ? p->value : Vec4{0};
}

Color Material::GetColor(const std::string& name) const {
    const auto* p = FindProperty(name);
    return p ? Color::FromVec4(p->value) : Color::White();
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    const auto* p = FindProperty(name);
    return p ? p->texture : nullptr;
}

}  // namespace Engine
