#version 300 es
// A dark layer of "_Color" with a round hole at "_CircleCenter" (UVs). "_Ratio" is the
// quad's height over its width, so the hole is round; "_Radius" is in widths, and the rim
// softens over its outer fifth.
precision mediump float;
uniform vec4 _Color;
uniform vec4 _CircleCenter;
uniform float _Ratio;
uniform float _Radius;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 d = vec2(vUv.x - _CircleCenter.x, (vUv.y - _CircleCenter.y) * _Ratio);
    float a = smoothstep(_Radius * 0.8, _Radius, length(d));
    if (a * _Color.a <= 0.0) discard;
    fragColor = vec4(_Color.rgb, _Color.a * a);
}
