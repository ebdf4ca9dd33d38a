"""Sound effects: knocks and blows are synthesised, jingles are played from short scores."""
import math
from array import array

from art.lib.colour import seeded
from art.pipeline.recipes import Output
from art.sound import midi
from art.sound.midi import Note, Voice, phrase
from art.sound.studio import CHANNELS, FULL_SCALE, RATE, Level, Synthesised, performance

FOREGROUND = Level(-20)
BACKGROUND = Level(-26, -8)  # for what repeats or is heard all the time
JINGLE_TEMPO = 120


def _envelope(index, count, attack):
    """Rises for the share `attack` of the sound, then dies away."""
    part = index / count
    return part / attack if part < attack else ((1 - part) / (1 - attack)) ** 3


def tone(seconds, first, last=None, gain=1, overtones=(1,), attack=0.01):
    """A pitch that slides from `first` to `last` hertz."""
    count, phase, samples = round(seconds * RATE), 0, []
    for index in range(count):
        phase += math.tau * first * ((last or first) / first) ** (index / count) / RATE
        wave = sum(math.sin(phase * multiple) / (rank + 1) for rank, multiple in enumerate(overtones))
        samples.append(gain * wave * _envelope(index, count, attack))
    return samples


def hiss(seconds, first, last, gain=1, attack=0.01):
    """Noise through a band that slides from `first` to `last` hertz."""
    count, rnd, low, band, samples = round(seconds * RATE), seeded("hiss", first), 0, 0, []
    for index in range(count):
        step = math.tau * first * (last / first) ** (index / count) / RATE
        low += step * band
        band += step * (rnd.uniform(-1, 1) - low - 0.7 * band)
        samples.append(2 * gain * band * _envelope(index, count, attack))
    return samples


def clang(pitch, seconds=0.45, gain=0.5):
    return tone(seconds, pitch, gain=gain, overtones=(1, 2.76, 4.07, 5.4), attack=0.003)


def mixed(name, level, *layers, seconds=0):
    """Layers are (when they start, samples); `seconds` pads a loop to its beat."""
    track = [0] * max(round(seconds * RATE), *(round(start * RATE) + len(layer) for start, layer in layers))
    for start, layer in layers:
        for index, sample in enumerate(layer, round(start * RATE)):
            track[index] += sample
    scale = FULL_SCALE / 2 / max(map(abs, track))
    samples = array("h", (round(sample * scale) for sample in track for _ in range(CHANNELS)))
    return Output(f"{name}.mp3", Synthesised(samples.tobytes(), level))


def hammering(start, pitch):
    return (start, clang(pitch)), (start, hiss(0.05, 3000, 1500)), (start, tone(0.08, 200, 110, 0.6))


def synthesised():
    yield mixed("anNiu", BACKGROUND, (0, tone(0.07, 760, 520, overtones=(1, 2.4))), (0, hiss(0.02, 2600, 1800, 0.5)))
    yield mixed(
        "wuLiGongJi",
        FOREGROUND,
        (0, hiss(0.18, 700, 3600, attack=0.6)),
        (0.11, tone(0.18, 170, 55)),
        (0.11, hiss(0.12, 2400, 600)),
        (0.11, clang(1480, 0.25, 0.2)),
    )
    sparks = [(0.2 + 0.045 * rank, tone(0.2, pitch, gain=0.2)) for rank, pitch in enumerate((2093, 1568, 2637, 1976))]
    yield mixed(
        "moFaGongJi",
        FOREGROUND,
        (0, tone(0.3, 300, 1400, 0.4, (1, 1.5, 2.02), attack=0.6)),
        (0.18, hiss(0.45, 2800, 250)),
        (0.18, tone(0.3, 140, 50, 0.8)),
        *sparks,
    )
    yield mixed("duiYouShiWang", BACKGROUND, (0, tone(0.2, 420, 230, 0.7, (1, 2, 3))), (0, hiss(0.09, 1400, 500)))
    yield mixed(
        "diRenShiWang", BACKGROUND, (0, tone(0.26, 190, 80, 0.7, (1, 1.06, 2, 3, 5))), (0, hiss(0.14, 900, 250))
    )
    yield mixed(
        "zhiZaoZhong", BACKGROUND, *hammering(0.02, 880), *hammering(0.52, 932), *hammering(0.77, 1175), seconds=1.5
    )


def line(program, words, volume=100):
    """A voice in sixteenth notes."""
    return Voice(program, phrase(words, 0.25)[0], volume)


def hits(key, *beats):
    return Voice(midi.DRUMS, [Note(beat, 0.25, key) for beat in beats])


JINGLES = {
    "huoDeDaoJu": (line(midi.CELESTA, "G5 C6 E6+G6:3"), line(midi.HARP, "C4 G4 C5:3")),
    "huoDeJiangLi": (
        line(midi.GLOCKENSPIEL, "C5 E5 G5 C6 G5 C6 E6:4"),
        line(midi.HARP, "C4 G4 C5 E5 G4 E5 C4+G4+G5:4"),
        hits(midi.TAMBOURINE, 1.5),
    ),
    "daoJuHeCheng": (line(midi.HARP, "D4:.5 A4:.5 D5:.5 F#5:.5 A5:.5 D6:3"), line(midi.BELLS, "-:2.5 D5:3", 80)),
    "zhiZhaoZhong": (line(midi.VIBRAPHONE, "A4 D5 F#5 A5+D6:4"), line(midi.PIZZICATO, "D3 A3 D4 D3+F#4:2")),
    "jianZhaoShengJi": (
        hits(midi.WOOD_BLOCK, 0, 0.375, 0.75),
        line(midi.MARIMBA, "C4:1.5 C4:1.5 G4:1.5 C5 E5 G5:2"),
        line(midi.HORN, "-:4.5 G3+C4+E4:4"),
    ),
    "shengJi": (
        line(midi.TRUMPET, "G4 C5 E5 G5:2 E5 G5:6"),
        line(midi.HORN, "-:3 C4+E4:3 C4+E4+G4:6"),
        line(midi.GLOCKENSPIEL, "-:6 C6 E6 G6 C7:3", 70),
    ),
    "zhuanZhi": (
        line(midi.HARP, "F3 C4 F4 A4 G4 B4 D5 G5 C6:6"),
        line(midi.CHOIR, "F4+A4+C5:4 G4+B4+D5:4 G4+C5+E5:8"),
        line(midi.BELLS, "-:8 C5:6", 80),
    ),
    "newHeroLogin": (
        line(midi.FLUTE, "D5 G5 B5:2 A5 B5 D6:5"),
        line(midi.GUITAR, "G3+B3+D4:4 D3+A3+F#4:2 G3+D4+G4+B4:5"),
    ),
    "shengLi": (
        line(midi.TRUMPET, "F4 A4 C5 F5:3 D5:2 E5:2 G5:2 F5:7"),
        line(midi.BRASS, "-:3 F3+A3+C4:3 F3+Bb3+D4:2 G3+C4+E4:4 A3+C4+F4:7", 85),
        line(midi.TIMPANI, "-:3 F2:5 C3:2 C3 C3 F2:4"),
        hits(midi.CRASH, 3),
    ),
    "shiBai": (
        line(midi.OBOE, "A4:3 G4 F4:3 E4:3 D4:8"),
        line(midi.STRINGS, "D3+F3+A3:4 Bb2+G3:3 A2+C#4:3 D2+F3+A3:8", 85),
    ),
    "yuDi": (line(midi.BRASS, "D3+A3 D3+A3 F3+C4+F4:4"), line(midi.TIMPANI, "D2 D2 F2:3"), hits(midi.SNARE, 0, 0.25)),
    "zhaoYuQiangDi": (
        line(midi.TROMBONE, "C3+G3:3 Db3+Ab3:3 C3+F#3+C4:7"),
        line(midi.TREMOLO, "C5:3 Db5:3 Eb5+F#5:7", 85),
        line(midi.TIMPANI, "C2:3 Db2:2 C2:.5 C2:.5 C2:5"),
        hits(midi.CRASH, 1.5),
    ),
    "zhiLiao": (line(midi.CELESTA, "E5:.6 G#5:.6 B5:.6 E6:.6 G#6:2"), line(midi.HARP, "E4:1.2 B4:1.2 E5:2", 80)),
    "zhaohuan2": (
        line(midi.HARP, "A3 C4 E4 A4 B3 D4 F4 B4 C4 E4 A4 C5 E5 G#5 B5 E6 A6:4"),
        line(midi.TREMOLO, "A3+E4:4 B3+F4:4 C4+A4:4 E4+B4:4 A4+C#5+E5:4"),
        hits(midi.CRASH, 4),
    ),
    "zhaohuan4": (line(midi.CELESTA, "A6 E6 C#6 A5 E5 A4:3"), line(midi.HARP, "-:3 E4 C#4 A3:3")),
}

# The summoning circle hums while it waits, and shimmers while it shows who came. Each lasts eight beats.
HUMS = {
    "zhaohuan1": (line(midi.WARM_PAD, "A2+E3+B3:33"), line(midi.CELESTA, "E5:6 B5:6 C6:8 A5:6 B5:6", 60)),
    "zhaohuan3": (line(midi.CHOIR, "A3+E4+C#5:33", 80), line(midi.CELESTA, "A5:2 E6:2 C#6:2 B5:2 " * 4, 70)),
}


def outputs():
    yield from synthesised()
    for name, voices in JINGLES.items():
        beats = max(note.start + note.length for voice in voices for note in voice.notes)
        yield performance(f"{name}.mp3", voices, JINGLE_TEMPO, beats, FOREGROUND)
    for name, voices in HUMS.items():
        yield performance(f"{name}.mp3", voices, JINGLE_TEMPO, 8, Level(-30), loops=True)
