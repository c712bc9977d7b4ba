#pragma once
// Transform: local position, scale and rotation about z of a scene object, relative to its
// parent; the world values are derived. The hierarchy itself lives in SceneObject.

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& GetSceneObject() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);
    // Degrees, counter-clockwise about z.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Hierarchy, forwarded to the owner.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a slash-separated path of names ("Mask/Preview").
    Transform* Find(std::string_view path) const;

    // Marks this and every descendant's world matrix stale.
    void MarkDirty();

private:
    friend class SceneObject;
    SceneObject& _owner;
    Vec3 _localPosition{0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    float _localRotation = 0;
    mutable Mat4 _world{1.0f};
    mutable bool _dirty = true;
};

}  // namespace Engine
