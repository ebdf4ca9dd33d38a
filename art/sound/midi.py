"""Notes written as text, and the MIDI file that plays them."""
import re
import struct
from typing import NamedTuple

# General MIDI programs.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, BELLS = 0, 8, 9, 10, 11, 12, 14
ACCORDION, GUITAR, STEEL_GUITAR, BASS = 21, 24, 25, 32
VIOLIN, CELLO, CONTRABASS, TREMOLO, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 40, 42, 43, 44, 45, 46, 47, 48, 49
CHOIR, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 52, 56, 57, 58, 60, 61
OBOE, BASSOON, CLARINET, FLUTE, RECORDER, PAN_FLUTE, OCARINA, WARM_PAD = 68, 70, 71, 73, 74, 75, 79, 89
DRUMS = None

# Keys of the drum kit.
KICK, SNARE, LOW_TOM, HIGH_TOM, CRASH, TAMBOURINE, CONGA = 36, 38, 41, 47, 49, 54, 63
SHAKER, WOOD_BLOCK, SLEIGH_BELLS = 70, 76, 83

_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
_PITCH = re.compile(r"([A-G])([#b]?)(\d)")


class Note(NamedTuple):
    start: float  # in beats
    length: float
    key: int
    force: int = 90


class Voice(NamedTuple):
    program: int
    notes: list
    volume: int = 100
    pan: int = 64


def key_of(pitch):
    """The MIDI key of a pitch such as "F#4"."""
    letter, sign, octave = _PITCH.fullmatch(pitch).groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[sign]


def phrase(words, unit=0.5, start=0):
    """Reads "C5 E5+G5:2 -": a note of one unit, a chord of two, a rest. Returns the notes and the beat they end on."""
    notes = []
    for word in words.split():
        pitches, _, units = word.partition(":")
        length = float(units or 1) * unit
        if pitches != "-":
            notes += [Note(start, length * 0.95, key_of(pitch)) for pitch in pitches.split("+")]
        start += length
    return notes, start


def _quantity(value):
    data = bytes([value & 0x7F])
    while value := value >> 7:
        data = bytes([value & 0x7F | 0x80]) + data
    return data


def _events(voice, channel):
    yield 0, bytes([0xC0 | channel, voice.program or 0])
    for controller, value in ((7, voice.volume), (10, voice.pan), (91, 56)):  # 91 is the reverb
        yield 0, bytes([0xB0 | channel, controller, value])
    for note in voice.notes:
        yield round(note.start * _TICKS_PER_BEAT), bytes([0x90 | channel, note.key, note.force])
        yield round((note.start + note.length) * _TICKS_PER_BEAT), bytes([0x80 | channel, note.key, 0])


def midi_file(voices, tempo, beats):
    """At most nine voices, at `tempo` beats a minute, lasting `beats`."""
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for channel, voice in enumerate(voices):
        events += _events(voice, _DRUM_CHANNEL if voice.program is DRUMS else channel)
    events.append((round(beats * _TICKS_PER_BEAT), b"\xff\x2f\x00"))
    track, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += _quantity(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track
