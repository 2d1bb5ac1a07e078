#!/usr/bin/env python3
"""Writes the demo's sound files and the decoder tests' Ogg fixture, all synthesised here.

Usage: scripts/make-sounds.py   (needs oggenc, Debian's vorbis-tools, for the Ogg files)

The files are committed; run this only to change them. Each demo sound is as long as its clip's
`length` in data/audio/clips, so headless timing and what a listener hears agree.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "data", "audio", "sounds")
FIXTURES = os.path.join(ROOT, "tests", "engine", "audiodevice", "fixtures")


def write_wav(path, rate, channels, bits, frames):
    """frames: a list of per-channel tuples of floats in [-1, 1]."""
    with wave.open(path, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(bits // 8)
        out.setframerate(rate)
        data = bytearray()
        for frame in frames:
            for value in frame:
                value = max(-1.0, min(1.0, value))
                if bits == 8:
                    data.append(int(round(value * 127)) + 128)
                else:
                    data += struct.pack("<h", int(round(value * 32767)))
        out.writeframes(bytes(data))


def write_ogg(path, rate, channels, frames, quality):
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.wav")
        write_wav(source, rate, channels, 16, frames)
        # No comment tags: the encoder's own vendor string is the only text in the file.
        subprocess.run(["oggenc", "--quiet", "--discard-comments", "-q", str(quality), "-o", path, source],
                       check=True)


def short(rate=22050, seconds=0.4):
    """A soft knock: a falling tone over a short burst of noise."""
    rng = random.Random(4)
    frames = []
    n = int(rate * seconds)
    phase = 0.0
    for i in range(n):
        t = i / rate
        frequency = 660.0 * math.exp(-t * 3.0) + 220.0
        phase += 2 * math.pi * frequency / rate
        body = math.sin(phase) * math.exp(-t * 12.0)
        click = (rng.random() * 2 - 1) * math.exp(-t * 80.0)
        fade = min(1.0, (n - i) / (rate * 0.01))
        frames.append(((0.6 * body + 0.25 * click) * fade,))
    return frames


def ambience(rate=16000, seconds=8.0):
    """Room tone: low filtered noise with a slow swell, its ends cross-faded so it loops without a seam."""
    rng = random.Random(8)
    n = int(rate * seconds)
    overlap = int(rate * 0.5)
    raw = []
    low = 0.0
    lower = 0.0
    for i in range(n + overlap):
        low += 0.05 * ((rng.random() * 2 - 1) - low)
        lower += 0.02 * (low - lower)
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * i / (rate * 4.0))
        raw.append(lower * 6.0 * swell)
    frames = []
    for i in range(n):
        value = raw[i]
        if i < overlap:
            w = i / overlap
            value = raw[n + i] * (1 - w) + raw[i] * w
        frames.append((value * 0.5,))
    return frames


def menu_theme(rate=22050, seconds=60.0):
    """A slow arpeggio over a bass note, four chords round and round."""
    chords = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)]  # MIDI notes
    beat = 0.375
    n = int(rate * seconds)
    frames = []
    for i in range(n):
        t = i / rate
        step = int(t / beat)
        chord = chords[(step // 8) % len(chords)]
        note = chord[step % 3] + (12 if (step // 3) % 2 else 0)
        since = t - step * beat
        frequency = 440.0 * 2 ** ((note - 69) / 12)
        lead = math.sin(2 * math.pi * frequency * t) * math.exp(-since * 4.0)
        bass_frequency = 440.0 * 2 ** ((chord[0] - 12 - 69) / 12)
        bass = math.sin(2 * math.pi * bass_frequency * t) * 0.5
        fade = min(1.0, t / 0.05, (seconds - t) / 0.05)
        frames.append(((0.35 * lead + 0.2 * bass) * fade,))
    return frames


def fixture_tone(rate=44100, seconds=0.5):
    """Left 440 Hz at half scale, right 880 Hz at a quarter: the decoder test checks both."""
    frames = []
    for i in range(int(rate * seconds)):
        t = i / rate
        frames.append((0.5 * math.sin(2 * math.pi * 440 * t), 0.25 * math.sin(2 * math.pi * 880 * t)))
    return frames


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    os.makedirs(FIXTURES, exist_ok=True)
    write_wav(os.path.join(SOUNDS, "Short.wav"), 22050, 1, 16, short())
    write_wav(os.path.join(SOUNDS, "Ambience.wav"), 16000, 1, 8, ambience())
    write_ogg(os.path.join(SOUNDS, "MenuTheme.ogg"), 22050, 1, menu_theme(), 0)
    write_ogg(os.path.join(FIXTURES, "Tone.ogg"), 44100, 2, fixture_tone(), 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
