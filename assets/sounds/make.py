#!/usr/bin/env python3
"""Writes the game's short sound effects as small mono WAV files beside this script: a soft tick for
a tap, a two-note coin for a purchase, a light rise for a window opening and a bright arpeggio for a
reward. They are synthesised here (sine partials under short envelopes), so they are ours to ship.

    python3 assets/sounds/make.py

Only the standard library is used; the same script always gives the same files. Taps come fast, so
the tap is the shortest and quietest.
"""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def tone(freq, length, volume, attack=0.004, decay=8.0, glide=0.0, partials=((1, 1.0),)):
    """A note of length seconds: partials of freq, a quick attack and an exponential fall. glide moves
    the pitch by that fraction over the note (a tick drops a little, a rise climbs)."""
    out = []
    n = int(length * RATE)
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t / length)
        # The tail fades to silence so no note ends with a click.
        env *= min(1.0, (n - i) / (0.004 * RATE))
        f = freq * (1 + glide * t / length)
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(volume * env * s)
    return out


def mix(*parts):
    """Parts as (start seconds, samples), summed."""
    length = max(int(start * RATE) + len(samples) for start, samples in parts)
    out = [0.0] * length
    for start, samples in parts:
        offset = int(start * RATE)
        for i, v in enumerate(samples):
            out[offset + i] += v
    return out


def write(name, samples):
    path = os.path.join(HERE, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    print(f"{path}: {len(samples) / RATE:.3f} s, {os.path.getsize(path)} bytes")


BELL = ((1, 1.0), (2.01, 0.35), (3.02, 0.12))

write("tap", tone(1320, 0.05, 0.22, attack=0.002, decay=6.0, glide=-0.25, partials=((1, 1.0), (2, 0.2))))
write("purchase", mix((0.0, tone(988, 0.12, 0.3, partials=BELL)), (0.07, tone(1319, 0.2, 0.3, partials=BELL))))
write("open", tone(420, 0.12, 0.22, attack=0.02, decay=4.0, glide=0.6, partials=((1, 1.0), (1.5, 0.25))))
write(
    "reward",
    mix(
        (0.0, tone(1047, 0.22, 0.25, partials=BELL)),
        (0.09, tone(1319, 0.22, 0.25, partials=BELL)),
        (0.18, tone(1568, 0.3, 0.25, partials=BELL)),
        (0.27, tone(2093, 0.35, 0.2, partials=BELL)),
    ),
)
