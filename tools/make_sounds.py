#!/usr/bin/env python3
"""Writes the four acknowledgement sounds of the batch page (resources/sounds/*.wav).

Each is a short tone pattern of our own making: sine partials with a soft attack and decay,
16-bit mono PCM at 22050 Hz. Run from the project folder: python3 tools/make_sounds.py
"""
import math
import struct
import wave

RATE = 22050


def tone(parts, length, decay):
    """parts: (frequency, amplitude, start offset in seconds)."""
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        value = 0.0
        for frequency, amplitude, start in parts:
            if t < start:
                continue
            local = t - start
            attack = min(1.0, local / 0.004)
            value += amplitude * attack * math.exp(-local * decay) * math.sin(2 * math.pi * frequency * local)
        samples.append(max(-1.0, min(1.0, value)))
    return samples


def write(name, samples):
    with wave.open(f"resources/sounds/{name}.wav", "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 30000)) for s in samples))


# collect: two quick rising notes
write("collect", tone([(880, 0.45, 0.0), (1320, 0.45, 0.07)], 0.35, 14))
# message: a soft two-note chime
write("message", tone([(660, 0.4, 0.0), (990, 0.3, 0.0), (880, 0.35, 0.12)], 0.6, 7))
# ping: one bright bell-like note
write("ping", tone([(1760, 0.5, 0.0), (3520, 0.12, 0.0)], 0.4, 12))
# popup: a short low blip
write("popup", tone([(520, 0.55, 0.0), (780, 0.2, 0.0)], 0.15, 30))
