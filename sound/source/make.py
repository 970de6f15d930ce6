#!/usr/bin/env python3
"""Makes sound/*.ogg from the recipes and scores beside this file.

Needs the Debian packages sox, abcmidi, fluidsynth and fluid-soundfont-gm.
"""

import array
import math
import random
import re
import subprocess
import tempfile
from pathlib import Path

from effects import RECIPES
from synth import RATE

HERE = Path(__file__).resolve().parent
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
EFFECT_LOUDNESS, MUSIC_LOUDNESS, PEAK = -19, -26, -3  # dBFS; loudness is of the loudest 0.1 s
LOOP_SECONDS = 80


def sox(samples, channels, *rest):
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    done = subprocess.run(["sox", "-R", *raw, *rest], input=array.array("f", samples).tobytes(),
                          stdout=subprocess.PIPE, check=True)
    return list(array.array("f", done.stdout))


def write(name, samples, channels, loudness):
    window = RATE // 10 * channels
    loudest = max(math.sqrt(sum(x * x for x in samples[i:i + window]) / window)
                  for i in range(0, len(samples), window // 4))
    gain = min(10 ** (loudness / 20) / loudest, 10 ** (PEAK / 20) / max(map(abs, samples)))
    sox([x * gain for x in samples], channels, "-C", "4", "--comment", "", str(HERE.parent / f"{name}.ogg"))


def write_effect(name, samples, channels, *effects):
    """Rounds off the top, cuts the tail where it has died away, and fades both ends."""
    quiet = 0.2 / max(map(abs, samples))
    samples = sox([x * quiet for x in samples], channels, "-t", "f32", "-", "pad", "0", "0.5",
                  "highpass", "55", "lowpass", "7500", *effects)
    floor = max(map(abs, samples)) / 150
    end = max(i for i, x in enumerate(samples) if abs(x) > floor) // channels
    samples = sox(samples, channels, "-t", "f32", "-", "fade", "h", "0.002", f"{end}s", str(min(0.3, end / RATE / 6)), "pad", "0.01", "0.01")
    write(name, samples, channels, EFFECT_LOUDNESS)


def perform(score, number):
    """Tune `number` of the score, as stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/tune.mid", f"{folder}/tune.raw"
        subprocess.run(["abc2midi", score, str(number), "-silent", "-o", midi], check=True)
        subprocess.run(["fluidsynth", "-qni", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-F", raw, SOUND_FONT, midi], check=True)
        return list(array.array("f", Path(raw).read_bytes()))


def loop_of(performance):
    """The second time through, which begins with the first one's echo, blended into the third."""
    length, blend = LOOP_SECONDS * RATE * 2, RATE // 5
    loop = performance[length:2 * length]
    for i in range(blend):
        loop[i] += (performance[2 * length + i] - loop[i]) * (1 - i / blend)
    return loop


def main():
    for name, recipe in RECIPES.items():
        random.seed(name)
        write_effect(f"SE_{name}", recipe(), 1, "reverb", "22", "70", "30")
    jingles = HERE / "jingles.abc"
    for number, name in re.findall(r"X:(\d+)\nT:(\w+)", jingles.read_text()):
        write_effect(name, perform(jingles, number), 2)
    write("BGM_play01", loop_of(perform(HERE / "music.abc", 1)), 2, MUSIC_LOUDNESS)


if __name__ == "__main__":
    main()
