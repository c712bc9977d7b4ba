#version 300 es
// The minimal MeshBatch shader: per-item colour from slot 1 of "_ItemData"; hidden items
// (slot 0.x == 0) are moved outside the clip volume.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aItem;
uniform mat4 _ObjectToClip;
uniform highp sampler2D _ItemData;
uniform float _SlotCount;
out vec2 vUv;
out vec4 vColor;

vec4 ItemValue(int slot) {
    int slots = int(_SlotCount);
    int perRow = 1024 / slots;
    int item = int(aItem + 0.5);
    return texelFetch(_ItemData, ivec2((item % perRow) * slots + slot, item / perRow), 0);
}

void main() {
    vUv = aUv;
    vColor = aColor * ItemValue(1);
    gl_Position = ItemValue(0).x > 0.5 ? _ObjectToClip * vec4(aPosition, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
