#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // The atlas stores 0.5 on the glyph's edge; the smoothing width follows the screen
    // scale, so edges stay one pixel soft at every zoom.
    float d = texture(_MainTex, vUv).r;
    float w = max(fwidth(d) * 0.75, 1.0 / 255.0);
    float a = smoothstep(0.5 - w, 0.5 + w, d);
    fragColor = vec4(vColor.rgb, vColor.a * a) * _Color;
}
