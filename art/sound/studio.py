"""Turns scores and raw samples into MP3 files of an even loudness."""
import math
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

from art.pipeline.errors import run
from art.pipeline.recipes import Output
from art.sound.midi import midi_file

RATE = 44100
CHANNELS = 2
FULL_SCALE = 32767
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RING_SECONDS = 2.5  # how long the last notes and their echo may sound


class Level(NamedTuple):
    """In decibels of full scale: the mean power aimed at, and the peak never passed."""

    mean: float
    peak: float = -3


class Synthesised(NamedTuple):
    """A recipe: 16-bit stereo samples."""

    samples: bytes
    level: Level

    def make(self):
        return _encode(array("h", self.samples), self.level)


class Performed(NamedTuple):
    """A recipe: a MIDI file whose last note ends after `seconds`."""

    midi: bytes
    seconds: float
    loops: bool
    level: Level

    def make(self):
        samples = _perform(self.midi)
        end = round(self.seconds * RATE) * CHANNELS
        return _encode(_wrapped(samples, end) if self.loops else _trimmed(samples), self.level)


def performance(name, voices, tempo, beats, level, loops=False):
    midi = midi_file(voices, tempo, beats + RING_SECONDS * tempo / 60)
    return Output(name, Performed(midi, beats * 60 / tempo, loops, level))


def _perform(midi):
    with tempfile.TemporaryDirectory(prefix="brackenholt-art") as folder:
        Path(folder, "score.mid").write_bytes(midi)
        synthesiser = f"fluidsynth -niq -C0 -g 0.4 -r {RATE} -T raw -O s16 -F take.raw {SOUND_FONT} score.mid"
        run(synthesiser.split(), folder=folder)
        return array("h", Path(folder, "take.raw").read_bytes())


def _wrapped(samples, end):
    """Lays what rings on past the end over the beginning, so that the loop has no seam."""
    loop = samples[:end]
    for index, sample in enumerate(samples[end : end + round(RING_SECONDS * RATE) * CHANNELS]):
        loop[index % end] += sample
    return loop


def _trimmed(samples):
    """Drops the tail that is too quiet to hear, and fades what is left of it."""
    audible = max(samples) / 100
    last = next(index for index in reversed(range(0, len(samples), CHANNELS)) if abs(samples[index]) > audible)
    samples = samples[:last]
    fade = min(RATE // 5, last)
    for back in range(1, fade):
        samples[-back] = samples[-back] * back // fade
    return samples


def _encode(samples, level):
    some = samples[::23]
    mean = math.sqrt(sum(sample * sample for sample in some) / len(some))
    peak = max(max(samples), -min(samples))
    gain = FULL_SCALE * min(10 ** (level.mean / 20) / mean, 10 ** (level.peak / 20) / peak)
    with tempfile.TemporaryDirectory(prefix="brackenholt-art") as folder:
        # Written to a file, since LAME goes back to note the exact length that gapless playing needs.
        encoder = f"lame --quiet --noreplaygain -r -s {RATE / 1000} -V5 -q7 --scale {gain:.4f} - take.mp3"
        run(encoder.split(), samples.tobytes(), folder=folder)
        return Path(folder, "take.mp3").read_bytes()
