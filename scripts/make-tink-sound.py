#!/usr/bin/env python3
"""Writes the click sound "Tink": a short, bright metallic tick.

A few inharmonic partials (as a small struck bell has) under a fast exponential decay, with a
1 ms fade-in so the start does not pop. 44.1 kHz, 16-bit mono PCM; deterministic, so running
the script again gives the same file byte for byte.

    scripts/make-tink-sound.py [output]   (default: src/Assets/sounds/Tink.wav)
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
DURATION = 0.12  # seconds
ATTACK = 0.001  # seconds
# (frequency in Hz, relative amplitude, decay time constant in seconds)
PARTIALS = [
    (2637.0, 1.00, 0.030),
    (3951.0, 0.45, 0.020),
    (5274.0, 0.25, 0.012),
    (7040.0, 0.10, 0.008),
]
PEAK = 0.6  # of full scale, leaving headroom


def samples():
    count = int(RATE * DURATION)
    raw = []
    for n in range(count):
        t = n / RATE
        value = sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * f * t) for f, a, tau in PARTIALS)
        if t < ATTACK:
            value *= t / ATTACK
        raw.append(value)
    scale = PEAK / max(abs(v) for v in raw)
    return [int(round(v * scale * 32767)) for v in raw]


def main():
    root = Path(__file__).resolve().parent.parent
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "src" / "Assets" / "sounds" / "Tink.wav"
    out.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(out), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(b"".join(struct.pack("<h", s) for s in samples()))
    print(out)


if __name__ == "__main__":
    main()
