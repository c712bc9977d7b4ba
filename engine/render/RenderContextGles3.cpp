/*
 * Turns one mesh and material into GL calls. DrawMesh and DrawMeshWithData both end in Draw, which
 * fills the program's uniforms from the material, binds textures and issues the call. A batcher
 * can hold geometry back in the context. Direct draws, a switch to another batcher and the
 * context's destructor flush it first, so what was submitted earlier is also drawn earlier.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Gles3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

const Texture2D& WhiteTexture() {
    // Kept for the whole run: it re-creates its GL name on each new device by itself.
    static Texture2D* white = [] {
        auto* t = new Texture2D(1, 1);
        t->SetPixel(0, 0, Color32{255, 255, 255, 255});
        return t;
    }();
    return *white;
}

}  // namespace

// Moves the four corners into the model's local space and takes their bounds, so a rotated model
// gets a larger rectangle that still encloses the cull area. With a model scaled by 2 and moved by
// (10, 0), a cull rectangle from (0, 0) to (20, 20) becomes (-5, 0) to (5, 10). The model matrix
// must be invertible.
std::optional<Rect> RenderContext::LocalCullRect(const Mat4& model) const {
    if (!_cullRect)
        return std::nullopt;
    Mat4 toLocal = glm::inverse(model);
    const Rect& r = *_cullRect;
    Vec2 mn{std::numeric_limits<float>::max()}, mx{std::numeric_limits<float>::lowest()};
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                   Vec2{r.x + r.width, r.y + r.height}}) {
        Vec2 p = Vec2(toLocal * Vec4(c, 0, 1));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return Rect::MinMax(mn, mx);
}

RenderContext::~RenderContext() {
    Flush();
}

void RenderContext::UseBatcher(Batcher& batcher) {
    // The same batcher may go on collecting; another one must wait until the earlier geometry is
    // drawn.
    if (_pending && _pending != &batcher)
        Flush();
    _pending = &batcher;
}

void RenderContext::Flush() {
    if (!_pending)
        return;
    Batcher* b = _pending;
    // Cleared before the call: if the batcher draws through this context, Draw then finds nothing
    // pending and does not flush again without end.
    _pending = nullptr;
    b->Flush(*this);
}

void RenderContext::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& model,
                             std::uint32_t first, std::uint32_t count) {
    Draw(mesh, material, model, first, count, 0);
}

void RenderContext::DrawMeshWithData(const Mesh& mesh, const Material& material, const Mat4& model,
                                     std::uint32_t dataTexture, std::uint32_t first, std::uint32_t count) {
    Draw(mesh, material, model, first, count, dataTexture);
}

void RenderContext::Draw(const Mesh& mesh, const Material& material, const Mat4& model, std::uint32_t first,
                         std::uint32_t count, std::uint32_t dataTexture) {
    // Blending depends on order, so batched geometry submitted before this mesh has to be drawn
    // before it.
    if (_pending)
        Flush();
    auto shader = Shader::ForCurrentDevice(material.GetShader());
    if (!shader || mesh.VertexCount() == 0)
        return;
    glUseProgram(shader->Program());
    Mat4 mvp = _viewProjection * model;
    int unit = 0;
    for (const auto& u : shader->Uniforms()) {
        // The matrix comes from the context and the model, so a material property of this name has
        // no effect.
        if (u.name == "_ObjectToClip") {
            glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(mvp));
            continue;
        }
        const Material::Property* p = material.FindProperty(u.name);
        switch (u.type) {
            case Shader::UniformType::Sampler: {
                // The data texture is a bare GL name and wins over a material property called
                // "_ItemData"; with 0 the sampler is treated like the others.
                if (dataTexture != 0 && u.name == "_ItemData") {
                    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                    glBindTexture(GL_TEXTURE_2D, dataTexture);
                    glUniform1i(u.location, unit);
                    ++unit;
                    break;
                }
                const Texture2D* t = p && p->texture ? p->texture.get() : &WhiteTexture();
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, t->GpuHandle());
                glUniform1i(u.location, unit);
                ++unit;
                break;
            }
            case Shader::UniformType::Float:
                glUniform1f(u.location, p ? p->value.x : 0.0f);
                break;
            case Shader::UniformType::Vec2:
            case Shader::UniformType::Vec3:
            case Shader::UniformType::Vec4: {
                Vec4 v = p ? p->value : (u.name == "_Color" ? Vec4{1} : Vec4{0});
                if (u.type == Shader::UniformType::Vec2)
                    glUniform2f(u.location, v.x, v.y);
                if (u.type == Shader::UniformType::Vec3)
                    glUniform3f(u.location, v.x, v.y, v.z);
                if (u.type == Shader::UniformType::Vec4)
                    glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            }
            // Other matrices and unhandled types are not written and keep the value the program
            // holds.
            default:
                break;
        }
    }
    mesh.Bind();
    glActiveTexture(GL_TEXTURE0);
    auto* device = RenderDevice::Current();
    if (device)
        ++device->FrameStats().drawCalls;
    if (mesh.Indices().empty()) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.VertexCount()));
    } else {
        std::size_t total = mesh.Indices().size();
        if (first >= total)
            return;
        // Clamps without computing first + count, which could overflow: with 12 indices, first 6
        // and a huge count, 6 are drawn.
        std::size_t n = count < total - first ? count : total - first;
        // With an index buffer bound, the last argument is a byte offset: first 6 gives 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(n), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace Engine
