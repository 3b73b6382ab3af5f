"""The three sound effects, synthesised, as complete RIFF WAVE images in the
exact chunk layouts the game's resources use."""

import math
import struct

import numpy as np

PEAK = 10 ** (-1.5 / 20.0)  # -1.5 dBFS


def _fade(x, rate, fade_in=0.003, fade_out=0.02):
    n = len(x)
    a = max(1, int(fade_in * rate))
    b = max(1, int(fade_out * rate))
    x[:a] *= np.sin(np.linspace(0, math.pi / 2, a)) ** 2
    x[n - b:] *= np.cos(np.linspace(0, math.pi / 2, b)) ** 2
    x[0] = 0.0
    x[-1] = 0.0
    return x


def _pcm(x):
    x = x / (np.max(np.abs(x)) + 1e-12) * PEAK
    return np.clip(np.rint(x * 32767.0), -32767, 32767).astype("<i2").tobytes()


def _wave(samples, rate, fact):
    data = _pcm(samples)
    if fact:
        fmt = struct.pack("<HHIIHHH", 1, 1, rate, rate * 2, 2, 16, 0)
    else:
        fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    if fact:
        body += b"fact" + struct.pack("<II", 4, len(samples))
    body += b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def down():
    """A soft wooden knock: a damped low body with a short filtered tap."""
    rate, n = 22050, 16539
    t = np.arange(n) / rate
    rng = np.random.default_rng(1)
    f = 190.0 * (1 + 0.35 * np.exp(-t / 0.01))
    phase = 2 * math.pi * np.cumsum(f) / rate
    body = np.sin(phase) * np.exp(-t / 0.045)
    body += 0.45 * np.sin(2 * math.pi * 420 * t + 0.3) * np.exp(-t / 0.022)
    body += 0.2 * np.sin(2 * math.pi * 780 * t + 1.1) * np.exp(-t / 0.012)
    tap = rng.standard_normal(n) * np.exp(-t / 0.004)
    k = np.exp(-np.arange(24) / 5.0)
    tap = np.convolve(tap, k / k.sum(), mode="same")
    x = body + 0.5 * tap
    x[t > 0.24] = 0.0
    end = int(0.24 * rate)
    x[:end] = _fade(x[:end].copy(), rate, 0.0015, 0.08)
    return _wave(x, rate, True)


def remove():
    """A bright sparkle: a quick rising run of bell-like pings with shimmer."""
    rate, n = 22050, 12082
    t = np.arange(n) / rate
    rng = np.random.default_rng(2)
    x = np.zeros(n)
    notes = [1318.5, 1568.0, 2093.0, 2637.0, 3136.0, 4186.0]
    for k, f in enumerate(notes):
        t0 = 0.045 * k
        tt = t - t0
        on = tt >= 0
        env = np.where(on, np.exp(-np.maximum(tt, 0) / (0.14 - 0.012 * k)), 0.0)
        att = np.clip(np.maximum(tt, 0) / 0.002, 0, 1)
        # Bell-like inharmonic partials, only those below the Nyquist limit.
        tone = np.zeros(n)
        for ratio, amp in ((1.0, 1.0), (2.76, 0.35), (5.4, 0.15)):
            if f * ratio < 0.45 * rate:
                tone += amp * np.sin(2 * math.pi * f * ratio * tt)
        x += 0.8 ** k * tone * env * att
    # Shimmer: tiny random high glints.
    for _ in range(28):
        t0 = rng.uniform(0.02, 0.42)
        f = rng.uniform(5000, 9000)
        tt = t - t0
        env = np.where(tt >= 0, np.exp(-np.maximum(tt, 0) / 0.018), 0.0) * np.clip(np.maximum(tt, 0) / 0.001, 0, 1)
        x += 0.12 * np.sin(2 * math.pi * f * tt) * env
    x = _fade(x, rate, 0.002, 0.12)
    return _wave(x, rate, True)


def win():
    """A short cheerful fanfare in C major on a brassy synthesised voice."""
    rate, n = 11025, 43519
    x = np.zeros(n)

    def note(freq, start, dur, vol=1.0):
        nonlocal x
        i0 = int(start * rate)
        m = int(dur * rate)
        i1 = min(n, i0 + m)
        tt = np.arange(i1 - i0) / rate
        vib = 1 + 0.004 * np.sin(2 * math.pi * 5.5 * tt) * np.clip(tt / 0.25, 0, 1)
        phase = 2 * math.pi * freq * np.cumsum(vib) / rate
        # Brass-like: harmonics that open up during the attack.
        bright = np.clip(tt / 0.05, 0, 1)
        sig = np.zeros_like(tt)
        for h in range(1, 9):
            if freq * h > rate / 2 * 0.9:
                break
            amp = (1.0 / h) * (bright if h > 2 else 1.0)
            sig += amp * np.sin(h * phase)
        att = np.clip(tt / 0.018, 0, 1)
        rel = np.clip((dur - tt) / 0.06, 0, 1)
        env = att * rel * (0.75 + 0.25 * np.exp(-tt / 0.12))
        x[i0:i1] += vol * sig * env

    C5, E5, G5, C6 = 523.25, 659.25, 783.99, 1046.5
    q = 0.16
    seq = [(C5, 0, q), (E5, q, q), (G5, 2 * q, q), (C6, 3 * q, 2.2 * q),
           (G5, 5.4 * q, q * 0.9), (C6, 6.4 * q, 2.6 * q)]
    for f, st, d in seq:
        note(f, 0.05 + st, d * 0.95)
    # Closing chord with a gentle swell and a long ring.
    st = 0.05 + 9.4 * q
    for f, v in ((C5, 0.42), (E5, 0.34), (G5, 0.34), (C6, 0.48)):
        note(f, st, 3.947 - st - 0.15, v)
    # Decay of the final chord.
    tail0 = int((st + 0.5) * rate)
    decay = np.ones(n)
    decay[tail0:] = np.exp(-(np.arange(n - tail0) / rate) / 0.9)
    x *= decay
    x = _fade(x, rate, 0.004, 0.25)
    return _wave(x, rate, False)


def make_all():
    return {"DOWN": down(), "REMOVE": remove(), "WIN": win()}
