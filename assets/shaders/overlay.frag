#version 300 es
// An uncoloured region: its tint with a soft tileable pattern (the pattern's alpha channel),
// the selected colour's regions glowing toward the highlight colour, and the dissolve: a
// circle around the tap point that grows with "_DissolveAmount" and has removed the whole
// region at the end value 0.6 + 0.4 * min(1, 2 * max(|u - 0.5|, |v - 0.5|)). With
// "_ReverseStep" 1 the overlay is what lies inside that circle, so as the amount falls back to
// 0 it draws into the tap point (an undo: the undone colour shrinks back into the finger).
// A highlight colour with alpha 0 switches the highlight off (free mode's overlays).
precision highp float;
uniform sampler2D _PatternTex;
uniform float _PatternTiling;   // pattern tiles per world unit the zoom asks for
uniform vec4 _HighlightColor;   // the glow of the selected colour's regions
uniform float _DissolveSoftness;
in vec2 vUv;
in vec4 vColor;
in vec4 vDissolve;
in vec3 vTapScale;
out vec4 fragColor;

void main() {
    vec2 tap = vTapScale.xy;
    float endValue = 0.6 + 0.4 * min(1.0, 2.0 * max(abs(tap.x - 0.5), abs(tap.y - 0.5)));
    // The farthest point of the unit square from the tap: the circle reaches it at the end.
    vec2 far = max(abs(tap - vec2(0.0)), abs(tap - vec2(1.0)));
    float reach = length(far) + _DissolveSoftness;
    float t = clamp(vDissolve.x / endValue, 0.0, 1.0);
    float d = distance(vUv, tap);
    float keep;
    if (vDissolve.y > 0.5) {
        float r = t * reach;
        keep = 1.0 - smoothstep(r - _DissolveSoftness, r, d);
    } else {
        float r = t * reach;
        keep = smoothstep(r - _DissolveSoftness, r, d);
    }
    if (t >= 1.0 && vDissolve.y < 0.5) keep = 0.0;
    if (keep <= 0.001) discard;

    // Two octaves of the pattern around the asked tiling, blended, so that its size on the
    // screen stays within a factor of two at every zoom and changes smoothly.
    float level = log2(max(_PatternTiling, 1e-3));
    float octave = exp2(floor(level));
    vec2 world = vUv * vTapScale.z;
    float pattern = mix(texture(_PatternTex, world * octave).a, texture(_PatternTex, world * octave * 2.0).a,
                        fract(level)) * vDissolve.w;
    float h = clamp(vDissolve.z, 0.0, 1.0);
    vec3 base = mix(vColor.rgb, _HighlightColor.rgb, h * _HighlightColor.a);
    // The pattern darkens softly, more on highlighted regions so they stand out on any picture.
    vec3 rgb = base * (1.0 - pattern * mix(0.16, 0.34, h));
    fragColor = vec4(rgb, vColor.a * keep);
}
