"""Small physical models from which the effects are put together. A sound is a list of samples."""

import math
import random

RATE = 44100


def _times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def _glide(value, share):
    """A number, or the point `share` of the way along a (start, end) pair."""
    return value[0] * (value[1] / value[0]) ** share if isinstance(value, tuple) else value


def level(sound, peak=1.0):
    top = max(map(abs, sound)) or 1
    return [sample * peak / top for sample in sound]


def mix(*parts):
    """Each part is (start in seconds, gain, sound)."""
    out = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, int(start * RATE)):
            out[i] += gain * sample
    return out


def band(sound, centre, q):
    """A band-pass filter, whose centre may glide."""
    out, low, mid = [], 0.0, 0.0
    for i, sample in enumerate(sound):
        g = math.tan(math.pi * _glide(centre, i / len(sound)) / RATE)
        passed = (mid + g * (sample - low)) / (1 + g * (g + 1 / q))
        mid, low = 2 * passed - mid, low + 2 * g * passed
        out.append(passed)
    return level(out)


def swell(sound, rise=0.3, fall=2.0):
    """Rises for a share of its length, and then dies away."""
    def gain(share):
        if share < rise:
            return math.sin(share / rise * math.pi / 2) ** 2
        return (1 - (share - rise) / (1 - rise)) ** fall
    return [sample * gain(i / len(sound)) for i, sample in enumerate(sound)]


def hiss(seconds, centre, q=1.0, rise=0.3, fall=2.0):
    """Air, cloth or friction."""
    return swell(band([random.uniform(-1, 1) for _ in _times(seconds)], centre, q), rise, fall)


def struck(pitch, decay, partials, hardness):
    """A body that rings at `partials` times its pitch, the higher ones fainter and shorter."""
    ring = [min(1, t / 0.0008) * sum(math.sin(2 * math.pi * pitch * ratio * t)
                                     * math.exp(-t * ratio ** 0.6 / decay) / (n + 1)
                                     for n, ratio in enumerate(partials) if pitch * ratio < 12000)
            for t in _times(decay * 6)]
    return mix((0, 1, level(ring)), (0, hardness, hiss(0.012, min(pitch * 5, 6000), 0.8, 0.05)))


def wood(pitch, decay=0.025):
    return struck(pitch, decay, (1, 1.58, 2.37, 3.1, 4.4), 0.5)


def metal(pitch, decay=0.02):
    return struck(pitch, decay, (1, 1.47, 2.09, 2.56, 3.41), 0.6)


def glass(pitch, decay=0.12):
    return struck(pitch, decay, (1, 2.32, 4.25), 0.15)


def bell(pitch, decay=0.4):
    return struck(pitch, decay, (1, 2.01, 2.76, 5.4), 0.1)


def chirp(seconds, pitch, rise=0.06):
    """A sine whose pitch may glide: a bubble going up, a thump going down."""
    out, phase = [], 0.0
    for t in _times(seconds):
        phase += 2 * math.pi * _glide(pitch, t / seconds) / RATE
        out.append(math.sin(phase))
    return swell(out, rise, 3)


def thump(pitch=130, seconds=0.16):
    return mix((0, 1, chirp(seconds, (pitch, pitch * 0.55), 0.03)), (0, 0.5, hiss(0.06, pitch * 3, 1, 0.05)))


def bubble(pitch):
    return chirp(0.02 + 25 / pitch, (pitch, pitch * 1.7))


def pulses(seconds, rate, bodies, q=9, jitter=0.12, rise=0.3):
    """A train of tiny slips that ring in a body: a hinge when slow, a motor when fast."""
    train, due = [], 0.0
    for t in _times(seconds):
        slips = t >= due
        train.append(random.uniform(0.6, 1) if slips else 0.0)
        if slips:
            due += random.uniform(1 - jitter, 1 + jitter) / _glide(rate, t / seconds)
    rings = ((0, 1 / (n + 1), band(train, body, q)) for n, body in enumerate(bodies))
    return swell(level(mix(*rings)), rise, 0.7)


def scatter(seconds, count, make):
    """`count` small sounds at random moments. `make` is told how far along each one is."""
    shares = sorted(random.random() for _ in range(count))
    return level(mix(*((share * seconds, random.uniform(0.3, 1), make(share)) for share in shares)))


def series(count, gap, make):
    """`count` sounds at an even pace. `make` is given each one's number."""
    return mix(*((n * gap, 1, make(n)) for n in range(count)))
