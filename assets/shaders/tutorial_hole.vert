#version 300 es
// The tutorial's dark layer: a quad whose UVs run 0..1 across it.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 _ObjectToClip;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = _ObjectToClip * vec4(aPosition, 1.0);
}
