#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's six sounds into data/runtime/.

16-bit PCM, mono, 44100 Hz. Everything is synthesised here (additive tones,
seeded noise), so running the script again gives byte-identical files.

    python3 tools/make_sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(base, part, at):
    """Adds part into base starting at time `at` (seconds), growing base as needed."""
    start = int(round(at * RATE))
    end = start + len(part)
    if end > len(base):
        base.extend([0.0] * (end - len(base)))
    for i, v in enumerate(part):
        base[start + i] += v
    return base


def envelope(n, attack, decay_rate, release):
    """Attack ramp, exponential decay, and a raised-cosine release at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = []
    for i in range(n):
        t = i / RATE
        e = math.exp(-decay_rate * t)
        if i < a:
            e *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i >= n - r:
            k = (n - i) / r
            e *= 0.5 - 0.5 * math.cos(math.pi * k)
        env.append(e)
    return env


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, decay=3.0, release=0.02, vibrato=0.0):
    n = int(round(seconds * RATE))
    env = envelope(n, attack, decay, release)
    out = []
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        s = 0.0
        for mult, amp in partials:
            # higher partials fade faster, which keeps bells and chimes soft
            s += amp * math.exp(-decay * (mult - 1) * 0.6 * t) * math.sin(2 * math.pi * f * mult * t)
        out.append(s * env[i])
    return out


def lowpass(samples, cutoff):
    rc = 1.0 / (2 * math.pi * cutoff)
    alpha = (1.0 / RATE) / (rc + 1.0 / RATE)
    out, y = [], 0.0
    for x in samples:
        y += alpha * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    rc = 1.0 / (2 * math.pi * cutoff)
    alpha = rc / (rc + 1.0 / RATE)
    out, prev_x, y = [], 0.0, 0.0
    for x in samples:
        y = alpha * (y + x - prev_x)
        prev_x = x
        out.append(y)
    return out


def fade_edges(samples, seconds=0.004):
    """Guarantees silence at both ends so that no sound starts or stops with a click."""
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        g = 0.5 - 0.5 * math.cos(math.pi * i / n)
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def normalise(samples, peak_db):
    peak = max(abs(v) for v in samples) or 1.0
    gain = (10 ** (peak_db / 20.0)) / peak
    return [v * gain for v in samples]


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# --- the sounds -------------------------------------------------------------

def flip():
    """A soft card flip: a brushed noise swish followed by a light papery tap."""
    rng = random.Random(1201)
    n = int(0.13 * RATE)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    noise = highpass(lowpass(noise, 3200), 500)
    env = []
    for i in range(n):
        t = i / RATE
        # swells for 40 ms then dies away
        env.append((t / 0.04) ** 2 if t < 0.04 else math.exp(-(t - 0.04) * 45))
    swish = [a * b for a, b in zip(noise, env)]
    tap = tone(190, 0.07, partials=((1, 1.0), (2.7, 0.3)), attack=0.002, decay=60, release=0.02)
    out = mix(swish, [v * 0.35 for v in tap], 0.045)
    return normalise(fade_edges(out), -4.0)


def right():
    """Two bright chime notes, a rising fourth (E6 then A6)."""
    bell = ((1, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.05))
    first = tone(1318.5, 0.35, bell, attack=0.004, decay=7.0, release=0.05)
    second = tone(1760.0, 0.55, bell, attack=0.004, decay=5.0, release=0.12)
    out = mix(silence(0.02), first, 0.0)
    out = mix(out, second, 0.13)
    return normalise(fade_edges(out), -3.0)


def blip():
    """A short crisp tick for the 15-second clip."""
    click = tone(1600, 0.05, ((1, 1.0), (2.0, 0.2)), attack=0.0015, decay=90, release=0.012)
    return normalise(fade_edges(click, 0.0015), -4.0)


def soft_tick():
    """A gentler, lower wooden tick for the 30-second clip."""
    knock = tone(720, 0.09, ((1, 1.0), (2.76, 0.15)), attack=0.004, decay=55, release=0.03)
    return normalise(fade_edges(knock, 0.003), -7.0)


def alarm():
    """Time is up: four warm two-tone beeps, about one second."""
    horn = ((1, 1.0), (2, 0.25), (3, 0.08))
    out = silence(0.0)
    for k, f in enumerate((880.0, 698.5, 880.0, 698.5)):
        beep = tone(f, 0.2, horn, attack=0.012, decay=2.0, release=0.05)
        out = mix(out, beep, k * 0.25)
    out = mix(out, silence(0.05), 0.95)
    return normalise(fade_edges(out), -3.0)


def fanfare():
    """A short rising fanfare, C major arpeggio ending on a held chord."""
    brass = ((1, 1.0), (2, 0.45), (3, 0.22), (4, 0.1), (5, 0.04))
    out = silence(0.0)
    notes = ((523.25, 0.0, 0.2), (659.25, 0.14, 0.2), (783.99, 0.28, 0.2))
    for f, at, length in notes:
        out = mix(out, tone(f, length, brass, attack=0.01, decay=4.0, release=0.06), at)
    for f in (523.25, 659.25, 783.99, 1046.5):
        held = tone(f, 1.05, brass, attack=0.02, decay=2.2, release=0.35, vibrato=0.003)
        out = mix(out, [v * 0.6 for v in held], 0.44)
    return normalise(fade_edges(out), -3.0)


SOUNDS = (
    ("Flip.WAV", flip),
    ("Right.WAV", right),
    ("BLIP.wav", blip),
    ("fa_defau.wav", soft_tick),
    ("ALRMOFF.WAV", alarm),
    ("win.WAV", fanfare),
)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "runtime")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS:
        samples = make()
        write(os.path.join(folder, name), samples)
        print("%-14s %.3f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
