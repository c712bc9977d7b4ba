#version 300 es
// The coloring overlays, all in one MeshBatch. Per-item values from "_ItemData":
//   slot 0  x: visible (the batch's own)
//   slot 1  "_Color" tint
//   slot 2  x "_DissolveAmount", y "_ReverseStep", z "_Highlight", w "_PatternAlpha"
//   slot 3  xy "_TapPosition" (UV space), z "_PatternScale" (world size of the UV square)
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aItem;
uniform mat4 _ObjectToClip;
uniform highp sampler2D _ItemData;
uniform float _SlotCount;
out vec2 vUv;
out vec4 vColor;
out vec4 vDissolve;
out vec3 vTapScale;

vec4 ItemValue(int slot) {
    int slots = int(_SlotCount);
    int perRow = 1024 / slots;
    int item = int(aItem + 0.5);
    return texelFetch(_ItemData, ivec2((item % perRow) * slots + slot, item / perRow), 0);
}

void main() {
    vUv = aUv;
    vColor = ItemValue(1);
    vDissolve = ItemValue(2);
    vTapScale = ItemValue(3).xyz;
    gl_Position = ItemValue(0).x > 0.5 ? _ObjectToClip * vec4(aPosition, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
