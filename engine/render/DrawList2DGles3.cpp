/*
 * Draws a DrawList2D with OpenGL ES. The list's vertices are split into separate position, UV and
 * colour arrays and loaded into one mesh; each command then draws its own index range of that
 * mesh, with the material for its kind and the scissor test set for its clip.
 */
#include <memory>

#include "engine/render/DrawList2D.h"
#include "engine/render/Gles3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void DrawListCommands(const DrawList2D& list, const Mat4& projection) {
    // The mesh outlives the call, so it is refilled each time instead of being created anew.
    static Mesh mesh;
    const auto& vertices = list.Vertices();
    std::vector<Vec3> positions(vertices.size());
    std::vector<Vec2> uvs(vertices.size());
    std::vector<Color32> colors(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        positions[i] = {vertices[i].position, 0};
        uvs[i] = vertices[i].uv;
        colors[i] = vertices[i].color;
    }
    mesh.SetPositions(std::move(positions));
    mesh.SetUVs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetIndices(list.Indices());

    Material image(Shader::Find("unlit"));
    Material text(Shader::Find("text_sdf"));
    RenderContext context(nullptr, projection);
    for (const auto& command : list.Commands()) {
        if (command.clipped) {
            glEnable(GL_SCISSOR_TEST);
            Rect c = command.clip;
            // GL's scissor origin is also bottom-left, so y needs no flip. The position is
            // truncated and the size rounded: x 10.4 becomes 10, width 20.6 becomes 21.
            glScissor(static_cast<GLint>(c.x), static_cast<GLint>(c.y), static_cast<GLsizei>(c.width + 0.5f),
                      static_cast<GLsizei>(c.height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The pointer set below shares ownership with an empty shared_ptr, so releasing it never
        // deletes the texture.
        Material& m = command.kind == DrawList2D::Kind::Text ? text : image;
        // The list does not own its textures; they live at least until the list is drawn.
        m.SetTexture("_MainTex", std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D>{},
                                                            const_cast<Texture2D*>(command.texture)));
        context.DrawMesh(mesh, m, Mat4(1.0f), command.firstIndex, command.indexCount);
    }
    // Scissoring is global GL state; left on, the last clip would also cut later drawing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
