#!/usr/bin/env python3
"""Writes the three interface sounds into audio/: short, quiet, 16-bit mono
22.05 kHz WAV files synthesised from decaying sine tones.

    python3 app/shell/sound/make_sounds.py
"""
import math
import pathlib
import struct
import wave

RATE = 22050
FOLDER = pathlib.Path(__file__).resolve().parent / "audio"


def tone(start_hz, end_hz, seconds, decay, level, delay=0.0):
    """A sine gliding from start_hz to end_hz with an exponential fade, a 3 ms
    attack against clicks, starting after delay seconds."""
    samples = []
    phase = 0.0
    for i in range(int((delay + seconds) * RATE)):
        t = i / RATE - delay
        if t < 0:
            samples.append(0.0)
            continue
        frequency = start_hz + (end_hz - start_hz) * t / seconds
        phase += 2 * math.pi * frequency / RATE
        attack = min(1.0, t / 0.003)
        samples.append(level * attack * math.exp(-t * decay) * math.sin(phase))
    return samples


def mix(*voices):
    length = max(len(v) for v in voices)
    return [sum(v[i] for v in voices if i < len(v)) for i in range(length)]


def write(name, samples):
    with wave.open(str(FOLDER / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


# Pull to refresh: a short rising pop.
write("1.wav", tone(520, 880, 0.07, 45, 0.45))
# Notification: a soft two-partial bell.
write("2.wav", mix(tone(1046.5, 1046.5, 0.18, 22, 0.32), tone(2093, 2093, 0.18, 34, 0.1)))
# New content: two quick rising notes.
write("6.wav", mix(tone(784, 784, 0.07, 40, 0.35), tone(1174.7, 1174.7, 0.09, 35, 0.35, delay=0.06)))
