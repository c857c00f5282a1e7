"""Spoken tile names and claims, made with espeak-ng's Mandarin voice."""
import array
import os
import subprocess
import tempfile
import wave

import art
from tile_faces import NUMERALS

SUIT_NAMES = {1: "条", 3: "筒", 5: "万"}
CLAIMS = {"碰": "碰", "杠": "杠", "胡": "胡", "摸": "自摸"}
RATE = 22050


def phrases():
    """File name (without folder) -> text spoken."""
    out = {}
    for suit, name in SUIT_NAMES.items():
        for rank in range(1, 10):
            out["%d%d.wav" % (suit, rank)] = NUMERALS[rank - 1] + name
    for file_word, text in CLAIMS.items():
        out[file_word + ".wav"] = text
    return out


def _write_wav(path, samples, rate):
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())
    os.replace(tmp, path)


def _trimmed(path):
    """Samples of a mono 16-bit WAV with the quiet lead-in and tail cut off (a short margin kept)."""
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise ValueError("unexpected WAV layout")
        samples = array.array("h", w.readframes(w.getnframes()))
    loud = [i for i, v in enumerate(samples) if abs(v) > 600]
    if not loud:
        raise ValueError("silent speech")
    margin = rate // 50
    return samples[max(0, loud[0] - margin):min(len(samples), loud[-1] + margin * 3)], rate


# The plain Mandarin voice reads the pinyin it derives from the characters as English letters and digits
# ("peng four"); its pinyin variant speaks the same text with Mandarin sounds and tones.
VOICES = ("cmn-latn-pinyin", "cmn")


def _espeak(text, voice, raw):
    # The text goes as one argument, never through a shell.
    subprocess.run(["espeak-ng", "-v", voice, "-s", "165", "-a", "160", "-w", raw, "--", text],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30)
    return _trimmed(raw)


def speak(text, path):
    """Speaks text into path; on any failure writes a short silence and warns, so the build goes on."""
    problem = None
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        for voice in VOICES:
            try:
                samples, rate = _espeak(text, voice, raw)
                break
            except (OSError, subprocess.SubprocessError, ValueError, wave.Error, EOFError) as e:
                problem = e
        else:
            print("warning: could not speak %s (%s); writing silence" % (os.path.basename(path), problem))
            samples, rate = array.array("h", bytes(2 * RATE // 5)), RATE
    _write_wav(path, samples, rate)


def write_some(out, part, parts):
    """Every parts-th phrase starting at part, so several jobs can share the work."""
    for name, text in sorted(phrases().items())[part::parts]:
        speak(text, art.out_path(out, os.path.join("sound", name)))
