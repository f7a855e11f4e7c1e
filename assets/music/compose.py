#!/usr/bin/env python3
"""Writes the game's background loop, theme.mp3, from the score below: a plucked lute melody over
a soft pad and a drone, in D dorian at 84 beats a minute. The loop is a whole number of bars and the
tails of the last notes are folded onto its start, so it repeats without a seam.

    python3 assets/music/compose.py            # needs lame and opusenc (Debian: lame, opus-tools)

It writes theme.opus too, Opus at a constrained 48 kbit/s (smaller than the MP3 and as close to the score as
64 kbit/s was, for a mono loop at 22 kHz): the page plays it where the browser has Opus and the
MP3 elsewhere.

Only the standard library is used; the same score always gives the same file.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
BPM = 84
BEAT = 60.0 / BPM
BARS = 16
BEATS_PER_BAR = 4
LENGTH = int(round(BARS * BEATS_PER_BAR * BEAT * RATE))

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'D4', 'F#3', 'Bb2' -> Hz."""
    letter, rest = name[0], name[1:]
    semitone = NOTE[letter]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


# Melody: (note or None for a rest, beats). Four phrases of four bars.
MELODY = [
    ("D4", 1), ("F4", 0.5), ("G4", 0.5), ("A4", 1.5), ("G4", 0.5),
    ("F4", 1), ("E4", 1), ("D4", 2),
    ("C4", 1), ("E4", 0.5), ("F4", 0.5), ("G4", 1.5), ("F4", 0.5),
    ("E4", 1), ("C4", 1), ("D4", 2),
    ("A4", 1), ("C5", 0.5), ("B4", 0.5), ("A4", 1), ("G4", 1),
    ("F4", 0.5), ("G4", 0.5), ("A4", 1), ("D4", 2),
    ("F4", 1), ("G4", 1), ("A4", 1), ("C5", 1),
    ("B4", 1.5), ("A4", 0.5), ("G4", 2),
    ("D5", 1), ("C5", 0.5), ("A4", 0.5), ("G4", 1), ("A4", 1),
    ("F4", 1), ("E4", 0.5), ("F4", 0.5), ("G4", 2),
    ("A4", 1), ("G4", 0.5), ("F4", 0.5), ("E4", 1), ("C4", 1),
    ("D4", 1.5), ("E4", 0.5), ("F4", 1), ("E4", 1),
    ("A4", 1), ("F4", 1), ("G4", 1), ("E4", 1),
    ("F4", 0.5), ("E4", 0.5), ("D4", 1), ("C4", 1), ("E4", 1),
    ("G4", 1), ("F4", 1), ("E4", 1.5), ("C4", 0.5),
    ("D4", 4),
]
# One chord per bar (pad and arpeggio), D dorian.
CHORDS = ["Dm", "Dm", "C", "Dm", "Dm", "Am", "F", "G",
          "Dm", "C", "Dm", "C", "F", "Am", "G", "Dm"]
CHORD_NOTES = {
    "Dm": ["D3", "F3", "A3"], "C": ["C3", "E3", "G3"], "Am": ["A2", "C3", "E3"],
    "F": ["F2", "A2", "C3"], "G": ["G2", "B2", "D3"],
}


def pluck(out, start, hz, seconds, gain, rng):
    """Karplus-Strong string: a burst of noise in a delay line that loses its highs."""
    period = max(2, int(RATE / hz))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    n = int(seconds * RATE)
    idx = 0
    for i in range(n):
        j = (start + i) % LENGTH
        a = line[idx]
        b = line[(idx + 1) % period]
        line[idx] = 0.996 * 0.5 * (a + b)
        idx = (idx + 1) % period
        fade = 1.0 if i < n - 800 else (n - i) / 800.0
        out[j] += gain * a * fade


def pad(out, start, hz, seconds, gain):
    """A soft organ-like tone with a slow swell."""
    n = int(seconds * RATE)
    attack, release = int(0.4 * RATE), int(0.6 * RATE)
    w = 2 * math.pi * hz / RATE
    for i in range(n):
        env = min(1.0, i / attack, (n - i) / release if n - i < release else 1.0)
        s = math.sin(w * i) + 0.3 * math.sin(2 * w * i) + 0.1 * math.sin(3 * w * i)
        out[(start + i) % LENGTH] += gain * env * s


def main():
    rng = random.Random(7)
    out = [0.0] * LENGTH
    t = 0.0
    for note, beats in MELODY:
        if note:
            pluck(out, int(t * BEAT * RATE), freq(note), beats * BEAT + 0.6, 0.32, rng)
        t += beats
    assert abs(t - BARS * BEATS_PER_BAR) < 1e-9, t
    bar = BEATS_PER_BAR * BEAT
    for b, chord in enumerate(CHORDS):
        start = int(b * bar * RATE)
        for k, n in enumerate(CHORD_NOTES[chord]):
            pad(out, start, freq(n), bar + 0.3, 0.05)
            # A quiet arpeggio on the off-beats.
            for beat in range(BEATS_PER_BAR):
                at = int((b * BEATS_PER_BAR + beat + 0.5) * BEAT * RATE)
                if beat % 3 == k % 3:
                    pluck(out, at, freq(n) * 2, BEAT, 0.1, rng)
        pad(out, start, freq("D2"), bar + 0.3, 0.04)  # the drone
    # A short echo, folded around the loop like everything else.
    delay = int(0.375 * RATE)
    echoed = [out[i] + 0.25 * out[(i - delay) % LENGTH] for i in range(LENGTH)]
    peak = max(abs(s) for s in echoed) or 1.0
    frames = b"".join(struct.pack("<h", int(32000 * 0.8 * s / peak)) for s in echoed)

    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "theme.mp3")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "theme.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        subprocess.run(["lame", "--quiet", "-V", "5", wav, target], check=True)
        opus = os.path.join(here, "theme.opus")
        # No comment tags: the same score gives the same file.
        subprocess.run(
            ["opusenc", "--quiet", "--bitrate", "48", "--cvbr", "--serial", "1", "--discard-comments", wav, opus],
            check=True,
        )
    print(f"{target}: {LENGTH / RATE:.1f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
