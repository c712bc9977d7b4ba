/*
 * Draws a run of renderers into textures and composites those, so a frame in which nothing changed
 * costs one quad. Draw keeps two views: _view for where the camera last stood still, and _widest
 * for the largest orthographic size held still. Difference reduces changed renderer versions to a
 * world rectangle, Update decides whether anything needs drawing, Redraw fills the whole texture
 * or a scissored part, and Composite lays it back in the world. The two views may share one
 * texture, so code that changes one view must decide what becomes of the other.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gles3.h"
#include "engine/render/LayerCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

// The multisampling of what the camera draws into, so a still picture keeps its edges.
int TargetSamples() {
    // GL_SAMPLES describes the framebuffer bound at this moment, so Redraw asks before it binds
    // the view's own texture.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples > 1 ? samples : 1;
}

// The bounding rectangle of a rectangle through a matrix.
Rect TransformRect(const Mat4& m, const Rect& r) {
    Vec2 mn{std::numeric_limits<float>::max()}, mx{std::numeric_limits<float>::lowest()};
    for (Vec2 c : {r.Min(), Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, r.Max()}) {
        // There is no divide by w, so the result holds for matrices that leave w at 1, such as
        // orthographic ones.
        Vec4 p = m * Vec4(c, 0, 1);
        mn = glm::min(mn, Vec2(p));
        mx = glm::max(mx, Vec2(p));
    }
    return Rect::MinMax(mn, mx);
}

// Rounds to whole pixels but stays float (799.6 gives 800), so sizes compare exactly with a
// texture's integer width and height.
Vec2 PixelSize(const Camera& camera) {
    Rect r = camera.PixelRect();
    return {static_cast<float>(static_cast<int>(r.width + 0.5f)),
            static_cast<float>(static_cast<int>(r.height + 0.5f))};
}

}  // namespace

LayerCache::LayerCache() = default;
LayerCache::~LayerCache() = default;

// A texture made under an earlier device generation counts as absent, which makes the callers
// build a new one.
bool LayerCache::View::Valid() const {
    return texture && generation == RenderDevice::CurrentGeneration();
}

void LayerCache::Draw(Camera& camera, std::span<Renderer* const> run, std::span<const std::uint64_t> versions,
                      RenderContext& context) {
    std::vector<Entry> content;
    // A snapshot of renderer, version and model matrix, later compared with what each view was
    // drawn from. versions must be at least as long as run.
    content.reserve(run.size());
    for (std::size_t i = 0; i < run.size(); ++i)
        content.push_back({run[i], versions[i], run[i]->GetTransform().LocalToWorld()});
    const Mat4& viewProjection = context.ViewProjection();
    // A first frame counts as still.
    bool moving = _view.texture && viewProjection != _lastViewProjection;
    _lastViewProjection = viewProjection;
    Vec2 size = PixelSize(camera);
    auto fits = [&](const View& v) {
        return v.Valid() && static_cast<float>(v.texture->Width()) == size.x &&
               static_cast<float>(v.texture->Height()) == size.y;
    };
    // A moving camera whose view no longer fits, say after a resize, takes the still path and gets
    // a fresh drawing.
    _lastMoved = moving && fits(_view);
    if (!_lastMoved) {
        bool redrawn = false;
        if (!fits(_view) || _view.viewProjection != viewProjection) {
            // The matrix is set first because Redraw renders with it. No part is passed, so a
            // texture shared with _widest stays with _widest and _view gets a new one.
            _view.viewProjection = viewProjection;
            _view.orthographicSize = camera.orthographicSize;
            Redraw(_view, camera, run, content);
            redrawn = true;
        } else if (_view.content != content) {
            Update(_view, camera, run, content);
            redrawn = true;
        }
        // Still false here when the view was redrawn in mid-motion; such a passing view does not
        // become the widest.
        if (!moving) {
            // With 5 held, a still view at 3 leaves it alone, while one at 5 or 7 replaces it.
            if (!fits(_widest) || camera.orthographicSize >= _widest.orthographicSize) {
                _widest = _view;  // the same texture until the view is drawn again elsewhere
            } else if (!redrawn && _widest.content != content) {
                Update(_widest, camera, run, content);
            }
        }
        Composite(_view, context);
        return;
    }
    // While moving, the widest goes underneath to fill what the held view does not cover. On a
    // shared texture this is skipped, as blending the same picture twice would make translucent
    // pixels too strong.
    if (fits(_widest) && _widest.texture != _view.texture) {
        if (_widest.content != content)
            Update(_widest, camera, run, content);
        Composite(_widest, context);
    }
    Composite(_view, context);
}

// Has three outcomes: nullopt means redraw everything, an empty rectangle means nothing visible
// changed, and otherwise the world rectangle around all changes.
std::optional<Rect> LayerCache::Difference(const View& view, const std::vector<Entry>& content) {
    if (view.content.size() != content.size())
        return std::nullopt;
    std::optional<Rect> total;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const Entry& held = view.content[i];
        const Entry& now = content[i];
        // A moved or replaced renderer also leaves old pixels behind, which its own change
        // rectangle would not cover.
        if (held.renderer != now.renderer || held.model != now.model)
            return std::nullopt;
        if (held.version == now.version)
            continue;
        auto local = now.renderer->DrawnChangeSince(held.version);
        if (!local)
            return std::nullopt;
        if (local->width <= 0 && local->height <= 0)
            continue;
        Rect world = TransformRect(now.model, *local);
        // The first change stands alone; a union with a default rectangle would stretch the result
        // to the origin.
        total = total ? Rect::Union(*total, world) : world;
    }
    return total ? total : Rect{};
}

void LayerCache::Update(View& view, Camera& camera, std::span<Renderer* const> run,
                        const std::vector<Entry>& content) {
    auto part = Difference(view, content);
    if (part && part->width <= 0 && part->height <= 0) {
        View& other = &view == &_view ? _widest : _view;
        // Tested before view.content is overwritten, since it compares the old contents. If the
        // other view kept the old versions, the next partial redraw would find them different and
        // split the shared texture.
        if (other.texture == view.texture && other.viewProjection == view.viewProjection &&
            other.content == view.content)
            other.content = content;
        view.content = content;  // new versions that look the same
        return;
    }
    Redraw(view, camera, run, content, part);
}

void LayerCache::Redraw(View& view, Camera& camera, std::span<Renderer* const> run,
                        const std::vector<Entry>& content, std::optional<Rect> part) {
    Vec2 size = PixelSize(camera);
    View& other = &view == &_view ? _widest : _view;
    // Two views on one texture (the view is the widest) that hold the same stay one when a
    // part changes; any other drawing gives this view a texture of its own.
    bool shared = view.texture == other.texture;
    bool together =
        shared && part && other.viewProjection == view.viewProjection && other.content == view.content;
    int samples = TargetSamples();
    // together keeps its value even if the texture is replaced here, so the other view receives
    // the new texture below. The part is dropped because a new texture has no earlier picture
    // around it.
    if (!view.Valid() || (shared && !together) || view.texture->Samples() != samples ||
        static_cast<float>(view.texture->Width()) != size.x ||
        static_cast<float>(view.texture->Height()) != size.y) {
        view.texture =
            std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), samples);
        view.generation = RenderDevice::CurrentGeneration();
        part.reset();
    }
    // A part: its pixels, with a margin for edges, while it is a small part of the texture.
    GLint x0 = 0, y0 = 0, x1 = static_cast<GLint>(size.x), y1 = static_cast<GLint>(size.y);
    if (part) {
        Rect ndc = TransformRect(view.viewProjection, *part);
        auto pixel = [](float v, float side) { return (v + 1) * 0.5f * side; };
        // Rounds outward, then clamps to the texture. At a width of 800, -0.25 to 0.25 maps to 300
        // to 500 and becomes 298 to 502.
        x0 = std::max(x0, static_cast<GLint>(std::floor(pixel(ndc.x, size.x))) - 2);
        y0 = std::max(y0, static_cast<GLint>(std::floor(pixel(ndc.y, size.y))) - 2);
        x1 = std::min(x1, static_cast<GLint>(std::ceil(pixel(ndc.Max().x, size.x))) + 2);
        y1 = std::min(y1, static_cast<GLint>(std::ceil(pixel(ndc.Max().y, size.y))) + 2);
        if (x1 <= x0 || y1 <= y0) {
            view.content = content;  // the change lies outside this view
            if (together)
                other = view;
            return;
        }
        // At 800 by 600 the limit is 240000 pixels, so a 500 by 500 box is drawn whole. The box
        // must be widened too, as Resolve uses it.
        if (static_cast<float>((x1 - x0) * (y1 - y0)) > 0.5f * size.x * size.y) {
            part.reset();
            x0 = y0 = 0;
            x1 = static_cast<GLint>(size.x);
            y1 = static_cast<GLint>(size.y);
        }
    }
    view.content = content;
    if (together)
        other = view;
    ++_redraws;

    // Read before the texture is bound, so the caller's framebuffer, viewport and scissor switch
    // can be put back at the end.
    GLint framebuffer = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    view.texture->BindFramebuffer();
    // Covers the whole texture even for a part, so pixels keep their places and only the scissor
    // limits the drawing.
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    std::optional<Rect> cull;
    if (part) {
        ++_partRedraws;
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
        // The scissor's world rectangle: renderers may leave out what lies outside it.
        auto ndc = [](GLint v, float side) { return 2.0f * static_cast<float>(v) / side - 1; };
        cull = TransformRect(
            glm::inverse(view.viewProjection),
            Rect::MinMax({ndc(x0, size.x), ndc(y0, size.y)}, {ndc(x1, size.x), ndc(y1, size.y)}));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // glClear obeys the scissor, so a part clears only its own box. Starting from zero alpha,
    // ordinary blending leaves premultiplied colour: red at alpha 0.5 is stored as (0.5, 0, 0,
    // 0.5).
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        // The run is drawn in its given order and flushed before the framebuffer is put back, so
        // that pending draws land in this texture.
        RenderContext pass(&camera, view.viewProjection);
        pass.SetCullRect(cull);
        for (Renderer* r : run)
            r->Render(pass);
        pass.Flush();
    }
    glDisable(GL_SCISSOR_TEST);
    // Only the drawn box is resolved; pixels outside it remain from earlier drawings.
    view.texture->Resolve(x0, y0, x1 - x0, y1 - y0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

// The quad spans clip space, and the inverse of the view's matrix as model puts it where the view
// was drawn. Under the same matrix it fills the screen; if the scale has since halved, its corners
// land at 0.5 from the centre.
void LayerCache::Composite(const View& view, RenderContext& context) {
    if (!_quad) {
        _quad = std::make_unique<Mesh>();
        _quad->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
        _quad->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        _quad->SetColors(std::vector<Color32>(4, Color32{255, 255, 255, 255}));
        _quad->SetIndices({0, 1, 2, 0, 2, 3});
        _material = std::make_shared<Material>(Shader::Find("unlit"));
    }
    _material->SetTexture("_MainTex", view.texture);
    // The texture holds premultiplied colour: composited, it gives what drawing its
    // renderers here in order would.
    context.Flush();
    // The colour already contains its alpha, so it is added unscaled: (0.5, 0, 0, 0.5) over white
    // gives (1, 0.5, 0.5).
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    context.DrawMesh(*_quad, *_material, glm::inverse(view.viewProjection));
    // Sets a fixed blend, not a saved one: whatever was in force before, drawing goes on with
    // straight alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine
