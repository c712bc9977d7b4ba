#version 300 es
// A ring that fills clockwise from the top as "_SliderValue" goes 0 → 1, over a faint full
// ring; nothing is drawn while the value is 0.
precision mediump float;
uniform vec4 _Color;
uniform float _SliderValue;
in vec2 vUv;
out vec4 fragColor;
void main() {
    if (_SliderValue <= 0.0) discard;
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float aa = fwidth(r) * 1.5;
    float band = smoothstep(0.70 - aa, 0.70, r) * (1.0 - smoothstep(0.95, 0.95 + aa, r));
    if (band <= 0.0) discard;
    // Angle from the top, clockwise, 0..1.
    float a = atan(p.x, p.y) / 6.2831853;
    if (a < 0.0) a += 1.0;
    float filled = a <= _SliderValue ? 1.0 : 0.25;
    fragColor = vec4(_Color.rgb, _Color.a * band * filled);
}
