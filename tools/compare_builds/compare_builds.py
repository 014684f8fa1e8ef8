#!/usr/bin/env python3
"""Plays the same game on several builds of it and says where they part.

Each build is a binary, with the emulator that runs it where it is not this machine's
(`qemu-aarch64 build-arm64/foodtruck`). Every run is headless, seeded and autoplayed: the
whole game from the title, screenshots every few seconds, and each catalogue scene alone.
The first build is the reference: every other must write the same log, the same settings
and the same exit code, and screenshots that differ from the reference's only in a few
pixels (where an SVG's anti-aliased edge rounds the other way).

    compare_builds.py [--quick] [--keep FOLDER] NAME=COMMAND [NAME=COMMAND ...]

Screenshots are compared by their pixels (build/tools/picture_diff/picture_diff), not their
files: another processor's zlib packs the same pixels into other bytes.
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

SETTINGS = '{"PrivacyPolicyPanelShownOnce":1,"ConsentSet":1}'
SCENES = ["0Title", "1Selection", "2TruckExterior", "3TruckInterior", "4TruckDecoration",
          "5BurgarMaking", "6PastaMaking", "7PizzaMaking", "AdsTest", "Showcase"]
# A pixel counts as different when a channel is off by more than this...
CHANNEL_SLACK = 2
# ...and a screenshot as different when more of its pixels than this are.
PIXEL_SHARE = 0.001


def differing_pixels(picture_diff, a_path, b_path):
    """How many pixels differ between two pictures, and how many there are."""
    done = subprocess.run([picture_diff, a_path, b_path, str(CHANNEL_SLACK)], capture_output=True, text=True, check=True)
    differing, total = done.stdout.split()
    return int(differing), int(total)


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


def compare(picture_diff, reference, other, run):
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
            count, total = differing_pixels(picture_diff, a, b)
            if count > total * PIXEL_SHARE:
                problems.append(f"{run}: {name}: {count} of {total} pixels differ")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quick", action="store_true", help="the whole game only, not each scene alone")
    parser.add_argument("--picture-diff", default="build/tools/picture_diff/picture_diff",
                        help="the program that counts differing pixels (built with the game)")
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
            problems += compare(options.picture_diff, reference, os.path.join(root, run, name), f"{run} ({name} against {builds[0][0]})")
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
