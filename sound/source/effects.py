"""The recipes of the effects that are noises. Those that are tunes are in jingles.abc."""

from random import uniform

from synth import (bell, bubble, chirp, glass, hiss, metal, mix, pulses, scatter, series, thump,
                   wood)


def latch(pitch=1900):
    return mix((0, 0.6, metal(pitch * 1.3, 0.008)), (0.045, 1, metal(pitch, 0.014)), (0.045, 0.5, wood(420)))


def crinkle(seconds, count):
    return scatter(seconds, count, lambda _: hiss(uniform(0.006, 0.03), uniform(1800, 5500), 1.5, 0.1))


def pour(seconds, low, high):
    return scatter(seconds, int(seconds * 70), lambda share: bubble((low + (high - low) * share) * uniform(0.8, 1.5)))


def ratchet(count, gap, pitch):
    return series(count, gap, lambda n: metal(pitch * uniform(0.95, 1.05), 0.007))


RECIPES = {
    # Buttons and moving about.
    "btn_click01": lambda: mix((0, 1, wood(880, 0.022)), (0, 0.5, bubble(620))),
    "btn_cancel": lambda: mix((0, 0.8, wood(660, 0.025)), (0.08, 1, wood(440, 0.035))),
    "item_menu": lambda: mix((0, 1, bubble(520)), (0.04, 0.3, glass(1568, 0.05))),
    "zoom_in": lambda: hiss(0.38, (380, 1500), 1.8, 0.45),
    "button01": lambda: mix((0, 0.5, wood(700, 0.01)), (0.02, 1, wood(233, 0.05)), (0.15, 1, wood(196, 0.06))),

    # Doors, drawers and windows.
    "door_open": lambda: mix((0, 1, latch(1500)), (0.14, 0.55, pulses(0.7, (70, 190), (520, 1150, 1900))),
                             (0.2, 0.2, hiss(0.7, 350))),
    "door_close": lambda: mix((0, 0.25, hiss(0.22, (500, 260), 1, 0.8)), (0.2, 1, thump(120, 0.24)),
                              (0.2, 0.7, wood(170, 0.05)), (0.23, 0.45, latch(1400))),
    "door01": lambda: mix((0, 0.6, wood(300)), (0.04, 0.5, pulses(0.4, (120, 60), (430, 900))), (0.42, 1, wood(190, 0.045))),
    "open01": lambda: mix((0, 0.6, metal(2100, 0.006)), (0.01, 1, wood(310, 0.03)), (0.05, 0.3, pulses(0.2, (160, 260), (760, 1500)))),
    "open02": lambda: mix((0, 0.8, wood(520, 0.015)), (0.03, 0.4, hiss(0.25, (700, 1400), 2)), (0.25, 1, wood(260, 0.04))),
    "drawer01": lambda: mix((0, 0.6, pulses(0.42, (90, 150), (240, 520, 1100), 4, 0.6)), (0, 0.3, hiss(0.42, 900, 0.8)),
                            (0.4, 1, wood(200, 0.04))),
    "window01": lambda: mix((0, 0.5, latch(2300)), (0.1, 0.5, hiss(0.5, (700, 1300), 3, 0.5, 0.6)),
                            (0.57, 1, wood(240, 0.035)), (0.58, 0.25, glass(1750, 0.06))),
    "fridge_open": lambda: mix((0, 0.5, hiss(0.09, (300, 900), 2, 0.8)), (0.07, 1, chirp(0.09, (110, 260))),
                               (0.09, 0.3, hiss(0.45, 1400, 0.6, 0.1)), (0.2, 0.16, glass(2050)), (0.29, 0.1, glass(2500))),
    "fridge_close": lambda: mix((0, 0.25, hiss(0.14, 600, 1, 0.8)), (0.12, 1, thump(115, 0.22)),
                                (0.15, 0.25, hiss(0.16, (900, 300), 2)), (0.18, 0.1, glass(2200, 0.08))),

    # Locks and mechanisms.
    "lock01": lambda: series(3, 0.085, lambda n: mix((0, 0.7, metal(980 - 60 * n, 0.016)), (0, 1, wood(210, 0.025)))),
    "unlock01": lambda: mix((0, 0.4, ratchet(3, 0.04, 2500)), (0.15, 1, latch(1600)), (0.2, 0.6, thump(200, 0.1)),
                            (0.24, 0.3, bell(1568, 0.16))),
    "unlock02": lambda: mix((0, 0.4, hiss(0.2, (1500, 2600), 6, 0.6)), (0.19, 1, metal(720, 0.05)), (0.19, 0.7, thump(160))),
    "handle01": lambda: mix((0, 0.7, ratchet(8, 0.065, 1700)), (0, 0.35, pulses(0.52, 60, (330, 700)))),
    "handle02": lambda: mix((0, 0.6, pulses(0.3, (300, 520), (1250, 2400), 16, 0.03)), (0.3, 1, metal(620, 0.04))),
    "key_drop": lambda: mix(*((start, gain, metal(uniform(2300, 3100), 0.05))
                              for start, gain in ((0, 1), (0.15, 0.65), (0.25, 0.45), (0.31, 0.3), (0.35, 0.2))),
                            (0, 0.5, wood(380))),
    "object01": lambda: mix((0, 1, wood(340, 0.035)), (0, 0.5, thump(190, 0.09)), (0.07, 0.4, wood(560, 0.02))),

    # The kitchen.
    "canned_open": lambda: mix((0, 1, metal(1150, 0.02)), (0.02, 0.3, hiss(0.14, 4500, 1, 0.05)),
                               (0.14, 0.55, series(4, 0.13, lambda n: pulses(0.11, 170, (1300 + 70 * n, 2900), 12, 0.4))),
                               (0.7, 0.7, metal(860, 0.07))),
    "bottle_open": lambda: mix((0, 0.7, metal(2400, 0.012)), (0.02, 1, chirp(0.05, (500, 900))), (0.03, 0.45, hiss(0.5, 5200, 1.2, 0.04, 3))),
    "cork_open": lambda: mix((0, 0.3, pulses(0.16, (500, 800), (1400,), 12, 0.03)), (0.18, 1, chirp(0.1, (620, 330), 0.02)),
                             (0.18, 0.5, hiss(0.04, 1200, 1, 0.05))),
    "cork_screw": lambda: series(3, 0.24, lambda n: pulses(0.18, (380 + 40 * n, 640 + 40 * n), (1100, 2100), 10, 0.05)),
    "drink01": lambda: mix((0, 1, pour(1.0, 420, 980)), (0, 0.22, hiss(1.1, (1200, 2400), 1.5, 0.15, 0.6))),
    "drink02": lambda: series(3, 0.27, lambda n: mix((0, 1, chirp(0.13, (170 + 15 * n, 380), 0.3)), (0.07, 0.35, bubble(520)))),
    "water01": lambda: mix((0, 1, bubble(330)), (0, 0.45, hiss(0.3, (2400, 1100), 0.8, 0.06)), (0.08, 0.5, pour(0.4, 900, 600))),
    "mixer": lambda: mix((0, 0.5, wood(700, 0.01)), (0.03, 1, pulses(1.5, (95, 150), (300, 900, 1800), 3, 0.02, 0.15)),
                         (0.2, 0.25, pour(1.1, 500, 700))),
    "oven_start": lambda: mix((0, 0.7, ratchet(5, 0.05, 2000)), (0.27, 0.8, wood(380)), (0.3, 0.5, pulses(1.3, 100, (200, 400), 6, 0.0, 0.2))),
    "oven_finish": lambda: mix((0, 0.3, wood(600, 0.01)), (0.01, 1, bell(1760, 0.36))),
    "toaster_start": lambda: mix((0, 0.4, hiss(0.2, (2400, 1300), 5, 0.5)), (0.19, 1, latch(1100)), (0.36, 0.25, ratchet(5, 0.14, 2700))),
    "toaster_finish": lambda: mix((0, 1, metal(900, 0.03)), (0.01, 0.5, pulses(0.4, (34, 22), (520, 1250), 30, 0.02, 0.03)),
                                  (0.03, 0.25, crinkle(0.12, 8)), (0.2, 0.4, wood(450))),

    # Paper, cloth and mishaps.
    "paper01": lambda: mix((0, 1, crinkle(0.42, 46)), (0, 0.4, hiss(0.46, 2600, 0.7))),
    "book01": lambda: mix((0, 0.7, hiss(0.26, (1200, 3200), 0.9, 0.7)), (0.1, 0.35, crinkle(0.16, 9)), (0.27, 0.9, thump(190, 0.08))),
    "scratch01": lambda: series(4, 0.13, lambda n: pulses(0.11, 420, (2300 + 700 * (n % 2), 4200), 2, 0.9)),
    "wipe01": lambda: mix((0, 1, series(3, 0.24, lambda n: hiss(0.24, (1500, 900) if n % 2 else (900, 1500), 1.4, 0.5))),
                          (0.56, 0.18, chirp(0.14, (1300, 1900), 0.4))),
    "spray01": lambda: series(2, 0.3, lambda n: mix((0, 0.5, wood(900, 0.006)), (0.02, 1, hiss(0.24, (5600, 4300), 1.6, 0.08, 1.2)))),
    "break01": lambda: mix((0, 0.8, thump(220, 0.08)), (0, 0.7, hiss(0.12, 3000, 0.6, 0.02)),
                           (0.01, 1, scatter(0.45, 18, lambda share: [(1 - 0.8 * share) * sample for sample in glass(uniform(1500, 4200), 0.03)]))),
}
