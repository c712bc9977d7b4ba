/*
 * Feeds contours to GLU's tessellator and collects the triangles it emits through callbacks. A
 * TessState is the user pointer shared by the callbacks: it owns the vertices, gathers corners
 * into triangles and records errors. Once GLU has finished, Tessellate compacts the vertices,
 * renumbers the indices and computes the bounds.
 */
#include <GL/glu.h>

#include <deque>
#include <limits>

#include "engine/vector/Tessellator.h"

namespace Engine::Vector {

namespace {

struct TessVertex {
    GLdouble xyz[3];
    std::uint32_t index;
};

struct TessState {
    std::deque<TessVertex> vertices;    // stable addresses for GLU
    std::vector<std::uint32_t> corner;  // the current triangle's indices
    Shape* shape = nullptr;
    bool failed = false;

    // The index is the vertex's position in the deque, taken before the push, so vertices must
    // never be removed or reordered while GLU runs.
    TessVertex* Add(double x, double y) {
        vertices.push_back({{x, y, 0}, static_cast<std::uint32_t>(vertices.size())});
        return &vertices.back();
    }
};

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {}  // its presence makes GLU emit plain triangles
void OnEnd(void*) {}

// GLU delivers one corner per call; every third call completes a triangle and empties `corner` for
// the next.
void OnVertex(void* vertexData, void* user) {
    auto* st = static_cast<TessState*>(user);
    st->corner.push_back(static_cast<TessVertex*>(vertexData)->index);
    if (st->corner.size() < 3)
        return;
    std::uint32_t a = st->corner[0], b = st->corner[1], c = st->corner[2];
    st->corner.clear();
    const auto& va = st->vertices[a].xyz;
    const auto& vb = st->vertices[b].xyz;
    const auto& vc = st->vertices[c].xyz;
    // Twice the signed area, positive for counter-clockwise with y up. (0,0), (1,0), (0,1) gives
    // 1, so its last two corners are swapped.
    double cross = (vb[0] - va[0]) * (vc[1] - va[1]) - (vb[1] - va[1]) * (vc[0] - va[0]);
    if (cross == 0)
        return;  // degenerate triangles cover nothing
    if (cross > 0)
        std::swap(b, c);  // clockwise, so a tap on an inner edge counts as inside
    st->shape->indices.insert(st->shape->indices.end(), {a, b, c});
}

// GLU calls this when it needs a vertex that was not in the input, such as at a crossing. The new
// vertex joins the same deque and gets the next index.
void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* user) {
    *out = static_cast<TessState*>(user)->Add(coords[0], coords[1]);
}

void OnError(GLenum, void* user) {
    static_cast<TessState*>(user)->failed = true;
}

using Callback = _GLUfuncptr;

}  // namespace

bool Tessellate(const std::vector<std::vector<DVec2>>& contours, Shape& shape) {
    shape.vertices.clear();
    shape.indices.clear();
    TessState st;
    st.shape = &shape;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return false;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(OnEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(OnError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // Giving the normal fixes the projection to the xy plane, so GLU does not have to derive one
    // from the points.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &st);
    for (const auto& contour : contours) {
        if (contour.size() < 3)
            continue;
        gluTessBeginContour(tess);
        for (const auto& p : contour) {
            TessVertex* v = st.Add(p.x, p.y);
            // GLU keeps both pointers until gluTessEndPolygon and passes the last one back to
            // OnVertex.
            gluTessVertex(tess, v->xyz, v);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    // Keep only the vertices the triangles use, in first-use order.
    std::vector<std::uint32_t> remap(st.vertices.size(), std::numeric_limits<std::uint32_t>::max());
    Vec2 mn{std::numeric_limits<float>::max()}, mx{std::numeric_limits<float>::lowest()};
    for (auto& idx : shape.indices) {
        // The maximum value marks a vertex not yet copied. Indices 5, 2, 5 become 0, 1, 0, with
        // old vertices 5 and 2 stored in that order.
        if (remap[idx] == std::numeric_limits<std::uint32_t>::max()) {
            remap[idx] = static_cast<std::uint32_t>(shape.vertices.size());
            Vec2 v{static_cast<float>(st.vertices[idx].xyz[0]), static_cast<float>(st.vertices[idx].xyz[1])};
            shape.vertices.push_back(v);
            mn = glm::min(mn, v);
            mx = glm::max(mx, v);
        }
        idx = remap[idx];
    }
    // Without vertices mn and mx still hold their inverted starting values, so an empty result
    // gets a default Rect.
    shape.bounds = shape.vertices.empty() ? Rect{} : Rect::MinMax(mn, mx);
    // After an error the shape still holds whatever triangles were emitted.
    return !st.failed;
}

}  // namespace Engine::Vector
