/*
 * Turns a picture into one coloured mesh and keeps its colours current. Setters and modifier
 * events only raise flags; Prepare, run by both DrawnVersion and Render, acts on them with a full
 * Build or a colour-only update. Build lays the shapes out in depth order and records where each
 * one sits in the mesh. Those ranges let UpdateColors recolour single shapes and let Render draw
 * only the parts that meet a cull rectangle.
 */
#include "engine/render/PictureRenderer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

namespace Engine {

PictureRenderer::PictureRenderer() : _mesh(std::make_unique<Mesh>()) {}

PictureRenderer::~PictureRenderer() {
    Detach();
}

void PictureRenderer::OnDestroy() {
    Detach();
}

// Removes the callbacks that captured this renderer, so no modifier calls into it once it is gone.
// OnDestroy and the destructor both come here; the second call finds an empty list.
void PictureRenderer::Detach() {
    for (auto* m : _modifiers) {
        m->onUpdateRequested.RemoveOwner(this);
        m->onModifierDestroyed.RemoveOwner(this);
    }
    _modifiers.clear();
}

// The old mesh stays until the next Prepare. A null picture is accepted and leaves the mesh empty
// after that build.
void PictureRenderer::SetPicture(std::shared_ptr<const Vector::VectorPicture> picture) {
    _picture = std::move(picture);
    _rebuild = true;
}

void PictureRenderer::AddModifier(Vector::IColorModifier& modifier) {
    // Prepare offers the object's own modifiers again each time. Without this test they would be
    // subscribed twice and request an update on every draw.
    if (std::find(_modifiers.begin(), _modifiers.end(), &modifier) != _modifiers.end())
        return;
    _modifiers.push_back(&modifier);
    modifier.onUpdateRequested.Add([this] { RequestUpdate(); }, this);
    modifier.onModifierDestroyed.Add([this](Vector::IColorModifier* gone) { std::erase(_modifiers, gone); },
                                     this);
    RequestUpdate();
}

void PictureRenderer::RemoveModifier(Vector::IColorModifier& modifier) {
    auto it = std::find(_modifiers.begin(), _modifiers.end(), &modifier);
    if (it == _modifiers.end())
        return;
    modifier.onUpdateRequested.RemoveOwner(this);
    modifier.onModifierDestroyed.RemoveOwner(this);
    _modifiers.erase(it);
}

void PictureRenderer::RunModifiers(bool force) {
    // A copy: a modifier may detach itself while it runs.
    auto modifiers = _modifiers;
    for (auto* m : modifiers) {
        // An earlier modifier in this pass may have caused this one to be removed or destroyed, so
        // the pointer is looked up in the live list before it is used.
        if (std::find(_modifiers.begin(), _modifiers.end(), m) == _modifiers.end())
            continue;
        if (m->IsModifierActive())
            m->PrepareForRendering(_layers, *_picture, force);
    }
}

// Indexes the working layers without a check, so callers first make sure that the shape still
// exists there.
bool PictureRenderer::ShowsGradient(std::uint32_t layer, std::uint32_t shape) const {
    const Vector::Shape& own = _picture->layers[layer].shapes[shape];
    const Vector::Shape& working = _layers[layer].shapes[shape];
    return own.gradient && working.fill == own.fill;
}

Color32 PictureRenderer::ColorOf(const Vector::Layer& layer, const Vector::Shape& shape) const {
    if (layer.generatedOutline && !drawGeneratedOutlines)
        return {0, 0, 0, 0};
    return shape.fill ? *shape.fill : Color32{0, 0, 0, 0};
}

void PictureRenderer::Build() {
    _rebuild = false;
    // Cleared before the modifiers run, so a request that one of them makes meanwhile is kept for
    // the next Prepare.
    _updateRequested = false;
    _ranges.clear();
    _mesh->Clear();
    _layers.clear();
    if (!_picture)
        return;
    // A fresh copy drops what modifiers did to the previous layers. Geometry and depth below are
    // read from the picture itself, so modifiers affect only colours.
    _layers = _picture->layers;
    RunModifiers(true);

    // Shapes in depth order; equal depths keep the picture's order.
    struct Ref {
        std::uint32_t layer, shape;
        float depth;
    };
    std::vector<Ref> order;
    for (std::uint32_t l = 0; l < _picture->layers.size(); ++l) {
        const auto& shapes = _picture->layers[l].shapes;
        for (std::uint32_t s = 0; s < shapes.size(); ++s)
            order.push_back({l, s, shapes[s].depth});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Ref& a, const Ref& b) { return a.depth < b.depth; });

    std::vector<Vec3> positions;
    std::vector<Color32> colors;
    std::vector<std::uint32_t> indices;
    for (const auto& r : order) {
        const Vector::Shape& shape = _picture->layers[r.layer].shapes[r.shape];
        // Shape indices count from the shape's own first vertex. If earlier shapes added 4
        // vertices, its triangle 0, 1, 2 becomes 4, 5, 6.
        auto first = static_cast<std::uint32_t>(positions.size());
        // A shape missing from the working layers keeps its place in the mesh but is transparent.
        Color32 c = r.layer < _layers.size() && r.shape < _layers[r.layer].shapes.size()
                        ? ColorOf(_layers[r.layer], _layers[r.layer].shapes[r.shape])
                        : Color32{0, 0, 0, 0};
        bool gradient = r.layer < _layers.size() && r.shape < _layers[r.layer].shapes.size() &&
                        ShowsGradient(r.layer, r.shape);
        auto firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const auto& v : shape.vertices) {
            positions.push_back({v.x, v.y, 0});
            colors.push_back(gradient ? shape.gradient->ColorAt(v) : c);
        }
        // The reader checked the indices; a picture built in code may still be wrong, so a
        // triangle with an index out of range is left out.
        for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
            // The loop bound leaves out an incomplete last triangle: with 7 indices, t takes the
            // values 0 and 3.
            const auto* tri = &shape.indices[t];
            if (tri[0] >= shape.vertices.size() || tri[1] >= shape.vertices.size() ||
                tri[2] >= shape.vertices.size()) {
                continue;
            }
            for (int k = 0; k < 3; ++k)
                indices.push_back(first + tri[k]);
        }
        // Ranges follow the index buffer without gaps, which Render needs to join neighbours. The
        // index count covers only the triangles kept.
        _ranges.push_back({r.layer, r.shape, first, static_cast<std::uint32_t>(shape.vertices.size()),
                           firstIndex, static_cast<std::uint32_t>(indices.size()) - firstIndex, shape.bounds,
                           c, gradient});
    }
    _lastUpdatedVertices = positions.size();
    ++_meshVersion;
    _changes.ChangedAll();
    _mesh->SetPositions(std::move(positions));
    _mesh->SetColors(std::move(colors));
    _mesh->SetIndices(std::move(indices));
}

void PictureRenderer::UpdateColors() {
    _updateRequested = false;
    _lastUpdatedVertices = 0;
    if (!_picture)
        return;
    // The layers are not copied anew here, so modifiers start from the result of their last run.
    RunModifiers(false);
    for (auto& r : _ranges) {
        if (r.layer >= _layers.size() || r.shape >= _layers[r.layer].shapes.size())
            continue;
        Color32 c = ColorOf(_layers[r.layer], _layers[r.layer].shapes[r.shape]);
        bool gradient = ShowsGradient(r.layer, r.shape);
        // Compares with what the mesh already holds, so an unchanged shape costs no upload and is
        // not reported as a changed area.
        if (c == r.color && gradient == r.gradient)
            continue;
        r.color = c;
        r.gradient = gradient;
        if (gradient) {
            const Vector::Shape& own = _picture->layers[r.layer].shapes[r.shape];
            std::vector<Color32> colors;
            colors.reserve(own.vertices.size());
            for (const auto& v : own.vertices)
                colors.push_back(own.gradient->ColorAt(v));
            _mesh->SetColors(r.firstVertex, colors);
        } else {
            _mesh->SetColorRange(r.firstVertex, r.vertexCount, c);
        }
        _lastUpdatedVertices += r.vertexCount;
        _changes.Changed(r.bounds);
    }
    // One step covers the whole pass, and a pass that recoloured nothing leaves the version as it
    // was.
    if (_lastUpdatedVertices > 0)
        ++_meshVersion;
}

void PictureRenderer::CollectAttachedModifiers() {
    // Modifier components on the renderer's own object are attached without being asked.
    for (const auto& c : GetSceneObject().Components()) {
        if (auto* m = dynamic_cast<Vector::IColorModifier*>(c.get()))
            AddModifier(*m);
    }
}

void PictureRenderer::Prepare() {
    // Must come before the flags are read: a newly found modifier requests an update, which is
    // then applied in this same call.
    CollectAttachedModifiers();
    // A build runs the modifiers itself, so it also settles a pending colour update.
    if (_rebuild) {
        Build();
    } else if (_updateRequested) {
        UpdateColors();
    }
}

Rect PictureRenderer::WorldCanvas() const {
    if (!_picture)
        return {};
    const Mat4& m = GetTransform().LocalToWorld();
    const Rect& c = _picture->canvas;
    Vec3 a = Vec3(m * Vec4(c.x, c.y, 0, 1)), b = Vec3(m * Vec4(c.x + c.width, c.y + c.height, 0, 1));
    // Sorting the two corners keeps width and height positive when the object is mirrored by a
    // negative scale.
    return Rect::MinMax(glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b)));
}

std::uint64_t PictureRenderer::DrawnVersion() {
    // Pending work is applied first, so the version describes the colours and shapes about to be
    // drawn.
    Prepare();
    if (!material)
        material = std::make_shared<Material>(Shader::Find("unlit"));
    std::uint64_t m = material->ContentVersion();
    return m == 0 ? 0 : _changes.Commit(MixVersions({_meshVersion, VersionOf(material.get()), m}));
}

void PictureRenderer::Render(RenderContext& context) {
    Prepare();
    if (_mesh->Indices().empty())
        return;
    if (!material)
        material = std::make_shared<Material>(Shader::Find("unlit"));
    const Mat4& model = GetTransform().LocalToWorld();
    auto cull = context.LocalCullRect(model);
    if (!cull) {
        context.DrawMesh(*_mesh, *material, model);
        return;
    }
    // A part drawn again: the runs of shapes that meet it, in depth order.
    constexpr std::size_t MaxRuns = 32;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (const auto& r : _ranges) {
        if (r.indexCount == 0 || !r.bounds.Overlaps(*cull))
            continue;
        // Joins a shape that starts where the last run ends: run (0, 6) and a shape at index 6
        // with 3 indices become (0, 9).
        if (!runs.empty() && runs.back().first + runs.back().second == r.firstIndex) {
            runs.back().second += r.indexCount;
        } else {
            runs.emplace_back(r.firstIndex, r.indexCount);
        }
        // At the 33rd run, one draw of the whole mesh replaces the many small ones. Nothing has
        // been drawn yet, so no shape is blended twice.
        if (runs.size() > MaxRuns) {
            context.DrawMesh(*_mesh, *material, model);
            return;
        }
    }
    for (const auto& [first, count] : runs)
        context.DrawMesh(*_mesh, *material, model, first, count);
}

}  // namespace Engine
