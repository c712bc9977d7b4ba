#version 300 es
// Meshes, sprites and pictures: texture × vertex colour × "_Color".
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 _ObjectToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = _ObjectToClip * vec4(aPosition, 1.0);
}
