#!/usr/bin/env python3
"""Synthesises the app's sounds as 16-bit mono WAV files: generate_sounds.py OUT_DIR [NAME…].

Every sound is made here from tones and envelopes, so the app ships no recorded audio: the
short effects (clicks, coins, a finished colour, a finished picture, the gift's magic) and
three calm music clips of about a minute each. With names, only those files are made (the
build makes each music clip in a step of its own, so they are made side by side).
"""
import math
import os
import random
import sys
import wave
from array import array

RATE = 22050
TABLE_SIZE = 2048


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
        pcm = array("h", (int(max(-1.0, min(1.0, s)) * 32000) for s in samples))
        if sys.byteorder != "little":
            pcm.byteswap()
        w.writeframes(pcm.tobytes())


def sparkle(seconds=0.6, volume=0.3):
    # The gift's magic: a rising run of bell tones that overlap.
    out = [0.0] * int(seconds * RATE)
    for k, f in enumerate([1046.5, 1318.5, 1568.0, 2093.0, 2637.0]):
        out = mix(out, tone([f], 0.3, volume, 0.002, 0.28, (1.0, 0.5, 0.25)), int(k * 0.06 * RATE))
    return out


# Music: notes are added into one buffer through a wavetable, so a minute of music is quick.
def wavetable(harmonics):
    norm = sum(harmonics)
    return array("d", (sum(h * math.sin(2 * math.pi * k * i / TABLE_SIZE)
                           for k, h in enumerate(harmonics, start=1)) / norm
                       for i in range(TABLE_SIZE)))


def add_note(buf, start, freq, seconds, volume, table, attack, release):
    n = min(int(seconds * RATE), len(buf) - start)
    if n <= 0:
        return
    step = freq * TABLE_SIZE / RATE
    a_n = max(1, int(attack * RATE))
    r_n = max(1, int(release * RATE))
    mask = TABLE_SIZE - 1
    wave_ = [table[int(i * step) & mask] * volume for i in range(n)]
    env = [min(1.0, i / a_n, (n - i) / r_n) for i in range(n)]
    buf[start:start + n] = array("d", map(lambda b, w, e: b + w * e, buf[start:start + n], wave_, env))


def semitone(root, steps):
    return root * 2 ** (steps / 12.0)


def music_clip(seconds, root, progression, tempo, seed):
    """A slow arpeggio over soft pad chords; the clip fades in and out at its ends."""
    rng = random.Random(seed)
    buf = array("d", bytes(8 * int(seconds * RATE)))
    bell = wavetable((1.0, 0.35, 0.12, 0.05))
    pad = wavetable((1.0, 0.25, 0.08))
    beat = 60.0 / tempo
    bar = beat * 4
    t, chord_index = 0.0, 0
    while t < seconds:
        chord = progression[chord_index % len(progression)]
        for steps in chord:
            add_note(buf, int(t * RATE), semitone(root / 2, steps), bar * 1.1, 0.07, pad, 0.8, 1.2)
        pattern = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 24,
                   chord[2] + 12, chord[0] + 24, chord[1] + 12, chord[2] + 12]
        for k, steps in enumerate(pattern):
            if rng.random() < 0.18:
                continue  # a rest now and then keeps it from sounding mechanical
            start = t + k * beat / 2
            if start >= seconds:
                break
            add_note(buf, int(start * RATE), semitone(root / 2, steps), beat * 1.8,
                     0.11 + 0.03 * rng.random(), bell, 0.01, beat * 1.5)
        t += bar
        chord_index += 1
    fade = int(1.5 * RATE)
    for i in range(fade):
        g = i / fade
        buf[i] *= g
        buf[len(buf) - 1 - i] *= g
    return buf


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    major = [[0, 4, 7], [5, 9, 12], [9, 12, 16], [7, 11, 14]]    # I  IV  vi  V
    dreamy = [[0, 4, 7], [-3, 0, 4], [5, 9, 12], [2, 5, 9]]      # I  vi  IV  ii
    lantern = [[0, 3, 7], [5, 8, 12], [-2, 2, 5], [3, 7, 10]]    # i  iv  VII III
    sounds = {
        "click.wav": tone([1400], 0.05, 0.4, 0.001, 0.04, (1.0, 0.2)),
        "coins.wav": concat(tone([1318.5], 0.07, 0.35, 0.001, 0.05), tone([1760], 0.22, 0.35, 0.001, 0.2)),
        "coins_spent.wav": concat(tone([1318.5], 0.07, 0.33, 0.001, 0.05), tone([987.77], 0.2, 0.33, 0.001, 0.18)),
        "color_complete.wav": concat(tone([659.25], 0.09, 0.35), tone([783.99], 0.09, 0.35), tone([1046.5], 0.3, 0.35)),
        "color_complete_2.wav": concat(tone([587.33], 0.09, 0.35), tone([739.99], 0.09, 0.35), tone([880.0], 0.3, 0.35)),
        "color_complete_3.wav": concat(tone([698.46], 0.08, 0.35), tone([880.0], 0.08, 0.35), tone([1174.66], 0.32, 0.35)),
        "win.wav": concat(tone([523.25, 659.25], 0.15, 0.4), tone([587.33, 783.99], 0.15, 0.4),
                          tone([659.25, 1046.5], 0.6, 0.45, 0.005, 0.5)),
        "magic.wav": sparkle(),
    }
    music = {
        "music_meadow.wav": lambda: music_clip(48.0, 261.63, major, 72, 1),
        "music_tide.wav": lambda: music_clip(54.0, 220.0, dreamy, 66, 2),
        "music_lantern.wav": lambda: music_clip(60.0, 246.94, lantern, 60, 3),
    }
    wanted = set(sys.argv[2:]) or set(sounds) | set(music)
    for name in sorted(wanted):
        if name in sounds:
            write(os.path.join(out_dir, name), sounds[name])
        elif name in music:
            write(os.path.join(out_dir, name), music[name]())
        else:
            sys.exit("generate_sounds.py: no sound named " + name)


if __name__ == "__main__":
    main()
