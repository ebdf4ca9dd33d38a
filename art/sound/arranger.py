"""Turns a tune and its chords into parts for a small band."""
import re
from typing import NamedTuple

from art.lib.colour import seeded
from art.pipeline.errors import ArtError
from art.sound.midi import DRUMS, Note, Voice, key_of

MAJOR = (0, 2, 4, 5, 7, 9, 11)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MINOR = (0, 2, 3, 5, 7, 8, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)

STEP = 0.5  # every sign of a tune or pattern lasts half a beat
OCTAVE = 12
_DEGREES = "abcdefg1234567ABCDEFG"
_SIGN = re.compile(r"[^.]\.*")


class Strain(NamedTuple):
    """Bars of a tune, parted by spaces, over one chord a bar (the degree of its root).

    1-7 are the degrees of the scale, a-g those an octave lower and A-G those an octave higher;
    a dot holds the note and a dash is a rest.
    """

    chords: str
    tune: str


class Groove(NamedTuple):
    """One bar of accompaniment. Digits count the chord's notes upward from its root, and x is all three."""

    figure: str
    bass: str
    drums: dict  # {key: pattern}; X is a strong stroke and x a light one


class Band(NamedTuple):
    lead: int
    second: int
    figure: int
    pad: int
    bass: int


class Piece(NamedTuple):
    tonic: str
    mode: tuple
    tempo: int
    band: Band
    groove: Groove
    verse: Strain
    bridge: Strain

    def key(self, degree):
        """The MIDI key so many steps of the scale above the tonic."""
        octave, step = divmod(degree, len(self.mode))
        return key_of(self.tonic) + OCTAVE * octave + self.mode[step]

    def chord(self, root, lowest):
        """Two octaves of the triad on a degree, its root being the first at or above the pitch `lowest`."""
        keys = [self.key(root + octave + step) for octave in (0, 7) for step in (0, 2, 4)]
        shift = (keys[0] - key_of(lowest)) // OCTAVE * OCTAVE
        return [key - shift for key in keys]


def _signs(bar, start):
    """The sounding signs of a bar, each with its start and length in beats."""
    for match in _SIGN.finditer(bar):
        if match[0][0] != "-":
            yield match[0][0], start + match.start() * STEP, len(match[0]) * STEP * 0.94


def _bars(piece):
    """Verse, bridge, verse: yields (which of the three, the chord's root, the bar's tune)."""
    for section, strain in enumerate((piece.verse, piece.bridge, piece.verse)):
        for chord, bar in zip(strain.chords, strain.tune.split(), strict=True):
            if len(bar) != len(piece.groove.bass):
                raise ArtError(f"the bar {bar} does not fit its groove")
            yield section, int(chord) - 1, bar


def arrange(piece):
    """Returns the voices and their length in beats. The second player takes the bridge, then joins the lead."""
    rnd = seeded(piece.verse.tune)
    lead, second, figure, pad, bass, drums = ([] for _ in range(6))
    bar_beats, now = len(piece.groove.bass) * STEP, 0

    def play(part, key, start, length, force):
        accent = 8 if start == now else 0
        part.append(Note(start, length, key, force + accent + rnd.randint(-5, 5)))

    for section, root, bar in _bars(piece):
        for sign, start, length in _signs(bar, now):
            key = piece.key(_DEGREES.index(sign) - len(piece.mode))
            play(second if section == 1 else lead, key, start, length, 92)
            if section == 2:
                play(second, key - OCTAVE, start, length, 68)
        chord = piece.chord(root, "E3")
        for sign, start, length in _signs(piece.groove.figure, now):
            for key in chord[:3] if sign == "x" else [chord[int(sign) - 1]]:
                play(figure, key, start, length, 60 if sign == "x" else 72)
        for sign, start, length in _signs(piece.groove.bass, now):
            play(bass, piece.chord(root, "A1")[int(sign) - 1], start, length, 86)
        for key in chord[:3]:  # folded into one octave, so that the pad hardly moves
            play(pad, key_of("G3") + (key - key_of("G3")) % OCTAVE, now, bar_beats * 0.98, 56 if section else 44)
        for key, pattern in piece.groove.drums.items():
            for sign, start, length in _signs(pattern, now):
                play(drums, key, start, length, 84 if sign == "X" else 56)
        now += bar_beats

    band = piece.band
    return [
        Voice(band.lead, lead, 108, 58),
        Voice(band.second, second, 104, 74),
        Voice(band.figure, figure, 92, 42),
        Voice(band.pad, pad, 76, 86),
        Voice(band.bass, bass, 92),
        Voice(DRUMS, drums, 82),
    ], now
