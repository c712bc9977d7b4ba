/*
 * Keeps the local values of a node and derives its world matrix on demand. A setter that changes
 * something marks the node and its descendants stale and asks for a redraw; LocalToWorld rebuilds
 * a stale matrix when it is next read, going up through the parents. The hierarchy calls are
 * passed to the owning SceneObject.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 p) {
    if (_localPosition == p)
        return;
    _localPosition = p;
    MarkDirty();
    RequestRedraw();
}

void Transform::SetLocalScale(Vec3 s) {
    if (_localScale == s)
        return;
    _localScale = s;
    MarkDirty();
    RequestRedraw();
}

void Transform::SetLocalRotation(float degrees) {
    if (_localRotation == degrees)
        return;
    _localRotation = degrees;
    MarkDirty();
    RequestRedraw();
}

void Transform::MarkDirty() {
    // Holds because LocalToWorld brings the parent up to date before it clears a child's flag, so
    // no clean node sits below a stale one.
    if (_dirty)
        return;  // descendants are already stale
    _dirty = true;
    for (int i = 0; i < _owner.ChildCount(); ++i)
        _owner.Child(i).GetTransform().MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (_dirty) {
        // Built as translate * rotate * scale, so a point is scaled first. With position (10,0,0),
        // rotation 90 and scale 2, the local point (1,0,0) goes to (2,0,0), (0,2,0) and then
        // (10,2,0).
        Mat4 local = glm::translate(Mat4(1.0f), _localPosition);
        if (_localRotation != 0)
            local = glm::rotate(local, glm::radians(_localRotation), Vec3(0, 0, 1));
        local = glm::scale(local, _localScale);
        const SceneObject* parent = _owner.Parent();
        _world = parent ? parent->GetTransform().LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

Mat4 Transform::WorldToLocal() const {
    // Inverted anew on each call; a zero scale on any axis up the chain leaves no inverse.
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vec3 world) {
    const SceneObject* parent = _owner.Parent();
    // Under a parent at (10,0,0) with scale 2, the world point (14,0,0) is stored as (2,0,0).
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const SceneObject* p = _owner.Parent(); p != nullptr; p = p->Parent())
        s *= p->GetTransform()._localScale;
    return s;
}

float Transform::Rotation() const {
    // A plain sum that is not wrapped: 270 under 180 reads 450.
    float r = _localRotation;
    for (const SceneObject* p = _owner.Parent(); p != nullptr; p = p->Parent())
        r += p->GetTransform()._localRotation;
    return r;
}

Transform* Transform::Parent() const {
    SceneObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner.SetParent(parent ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const {
    return _owner.ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return _owner.Child(index).GetTransform();
}

int Transform::SiblingIndex() const {
    return _owner.SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    _owner.SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    // Larger than any real child count; counts on SetSiblingIndex to take it as the end.
    _owner.SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = _owner.FindChild(path);
    return o ? &o->GetTransform() : nullptr;
}

}  // namespace Engine
