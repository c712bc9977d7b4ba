#!/usr/bin/env python3
"""Synthesises the app's sounds as 16-bit mono WAV files: generate_sounds.py OUT_DIR.

Every sound is made here from tones and envelopes, so the app ships no recorded audio.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def envelope(i, n, attack=0.005, release=0.3):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / (release * RATE)) if release > 0 else 1.0
    return a * r


def tone(freqs, seconds, volume=0.5, attack=0.005, release=0.2, harmonics=(1.0, 0.3, 0.1)):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for f in freqs:
            for k, h in enumerate(harmonics, start=1):
                s += h * math.sin(2 * math.pi * f * k * t)
        s /= max(1, len(freqs)) * sum(harmonics)
        out.append(s * volume * envelope(i, n, attack, release))
    return out


def sweep(f0, f1, seconds, volume=0.4):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * volume * envelope(i, n, 0.002, seconds * 0.8))
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b, offset=0):
    out = list(a) + [0.0] * max(0, offset + len(b) - len(a))
    for i, s in enumerate(b):
        out[offset + i] += s
    return out


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def music_loop():
    # A gentle eight-second arpeggio in C major over a soft pad; it loops seamlessly.
    notes = [261.63, 329.63, 392.0, 523.25, 392.0, 329.63, 293.66, 349.23,
             440.0, 587.33, 440.0, 349.23, 246.94, 293.66, 392.0, 493.88]
    step = 0.5
    total = int(len(notes) * step * RATE)
    out = [0.0] * total
    for k, f in enumerate(notes):
        out = mix(out, tone([f], step * 1.6, 0.22, 0.01, 0.7), int(k * step * RATE))
    pads = [[130.81, 196.0], [146.83, 220.0], [110.0, 164.81], [123.47, 185.0]]
    for k, chord in enumerate(pads):
        out = mix(out, tone(chord, 2.0, 0.12, 0.4, 0.6, (1.0, 0.2)), int(k * 2.0 * RATE))
    return out[:total]


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    sounds = {
        "click.wav": tone([1400], 0.05, 0.4, 0.001, 0.04, (1.0, 0.2)),
        "coins.wav": concat(tone([1318.5], 0.07, 0.35, 0.001, 0.05), tone([1760], 0.22, 0.35, 0.001, 0.2)),
        "color_complete.wav": concat(tone([659.25], 0.09, 0.35), tone([783.99], 0.09, 0.35), tone([1046.5], 0.3, 0.35)),
        "win.wav": concat(tone([523.25, 659.25], 0.15, 0.4), tone([587.33, 783.99], 0.15, 0.4),
                          tone([659.25, 1046.5], 0.6, 0.45, 0.005, 0.5)),
        "fill.wav": sweep(500, 900, 0.12, 0.3),
        "music_loop.wav": music_loop(),
    }
    for name, samples in sounds.items():
        write(os.path.join(out_dir, name), samples)


if __name__ == "__main__":
    main()
