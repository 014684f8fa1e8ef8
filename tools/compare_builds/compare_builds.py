#!/usr/bin/env python3
"""Plays the same game on several builds of it and says where they part.

Each build is a binary, with the emulator that runs it where it is not this machine's
(`qemu-aarch64 build-arm64/foodtruck`). Every run is headless, seeded and autoplayed: the
whole game from the title, screenshots every few seconds, and each catalogue scene alone.
The first build is the reference: every other must write the same log, the same settings
and the same exit code, and screenshots that differ from the reference's only in a few
pixels (where an SVG's anti-aliased edge rounds the other way).

    compare_builds.py [--quick] NAME=COMMAND [NAME=COMMAND ...]
"""

import argparse
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SETTINGS = '{"PrivacyPolicyPanelShownOnce":1,"ConsentSet":1}'
SCENES = ["0Title", "1Selection", "2TruckExterior", "3TruckInterior", "4TruckDecoration",
          "5BurgarMaking", "6PastaMaking", "7PizzaMaking", "AdsTest", "Showcase"]
# A pixel counts as different when a channel is off by more than this...
CHANNEL_SLACK = 2
# ...and a screenshot as different when more of its pixels than this are.
PIXEL_SHARE = 0.001


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB/RGBA PNGs are read here")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 4 else bytes(
            b for px in range(width) for b in (*line[px * 3:px * 3 + 3], 255)))
        previous = line
    return width, height, rows


def differing_pixels(a_path, b_path):
    """How many pixels differ, and the pixel count; None when the sizes differ."""
    wa, ha, a = read_png(a_path)
    wb, hb, b = read_png(b_path)
    if (wa, ha) != (wb, hb):
        return None, wa * ha
    count = 0
    for row_a, row_b in zip(a, b):
        if row_a == row_b:
            continue
        for x in range(0, len(row_a), 4):
            if any(abs(row_a[x + c] - row_b[x + c]) > CHANNEL_SLACK for c in range(4)):
                count += 1
    return count, wa * ha


def play(command, folder, args):
    """Runs one build headless in `folder`; returns its exit code."""
    os.makedirs(folder, exist_ok=True)
    settings = os.path.join(folder, "settings.json")
    with open(settings, "w") as f:
        f.write(SETTINGS)
    line = shlex.split(command) + ["--headless", "--settings", settings, "--log",
                                   os.path.join(folder, "log.txt")] + args
    with open(os.path.join(folder, "out.txt"), "wb") as out:
        return subprocess.run(line, stdout=out, stderr=subprocess.STDOUT, timeout=3600).returncode


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b"(missing)"


def compare(reference, other, run):
    """The ways in which `other`'s run differs from `reference`'s, as lines."""
    problems = []
    for name in ("exit", "log.txt", "settings.json"):
        if read(os.path.join(reference, name)) != read(os.path.join(other, name)):
            problems.append(f"{run}: {name} differs")
    shots_a, shots_b = os.path.join(reference, "shots"), os.path.join(other, "shots")
    if os.path.isdir(shots_a) or os.path.isdir(shots_b):
        names_a = sorted(os.listdir(shots_a)) if os.path.isdir(shots_a) else []
        names_b = sorted(os.listdir(shots_b)) if os.path.isdir(shots_b) else []
        if names_a != names_b:
            problems.append(f"{run}: screenshots {len(names_a)} and {len(names_b)}, not the same moments")
        for name in sorted(set(names_a) & set(names_b)):
            a, b = os.path.join(shots_a, name), os.path.join(shots_b, name)
            if read(a) == read(b):
                continue
            if not name.endswith(".png"):
                problems.append(f"{run}: {name} differs")
                continue
            count, total = differing_pixels(a, b)
            if count is None:
                problems.append(f"{run}: {name} has another size")
            elif count > total * PIXEL_SHARE:
                problems.append(f"{run}: {name}: {count} of {total} pixels differ")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quick", action="store_true", help="the whole game only, not each scene alone")
    parser.add_argument("--keep", help="a folder to keep the runs in (else a temporary one)")
    parser.add_argument("builds", nargs="+", metavar="NAME=COMMAND")
    options = parser.parse_args()
    builds = [b.split("=", 1) for b in options.builds]
    if any(len(b) != 2 for b in builds) or len(builds) < 2:
        parser.error("give two builds or more, each as NAME=COMMAND")
    root = options.keep or tempfile.mkdtemp(prefix="foodtruck-builds-")
    runs = {"whole-game": ["--scene", "0Title", "--autoplay", "--seconds", "1800", "--seed", "7",
                           "--size", "1280x720", "--screenshot-every", "5"]}
    if not options.quick:
        for scene in SCENES:
            runs[scene] = ["--scene", scene, "--autoplay", "--seconds", "900", "--seed", "11", "--size", "1024x768"]
    problems = []
    for run, args in runs.items():
        for name, command in builds:
            folder = os.path.join(root, run, name)
            extra = ["--screenshot", os.path.join(folder, "shots")] if "--screenshot-every" in args else []
            code = play(command, folder, args + extra)
            with open(os.path.join(folder, "exit"), "w") as f:
                f.write(str(code))
        reference = os.path.join(root, run, builds[0][0])
        for name, _ in builds[1:]:
            problems += compare(reference, os.path.join(root, run, name), f"{run} ({name} against {builds[0][0]})")
        shots = os.path.join(reference, "shots")
        count = len(os.listdir(shots)) if os.path.isdir(shots) else 0
        print(f"{run}: played on {len(builds)} builds" + (f", {count} screenshots each" if count else ""), flush=True)
    for line in problems:
        print(line)
    if not options.keep:
        shutil.rmtree(root, ignore_errors=True)
    print(f"{len(runs) * (len(builds) - 1) - len({p.split(':')[0] for p in problems})} passed, "
          f"{len({p.split(':')[0] for p in problems})} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
