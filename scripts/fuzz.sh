#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/: clang++, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, apart from the game's own build) and runs every target for
# SECONDS (default 15) at the same time, each from its corpus in build-fuzz/corpus/,
# seeded with the real content files and a few stored files. The corpus grows across
# runs; what a target finds is written to build-fuzz/findings/ and fails the run.
#     bash scripts/fuzz.sh        # the short run of the test command
#     bash scripts/fuzz.sh 600    # ten minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
targets=(scene_fuzz template_fuzz settings_fuzz rate_prompt_fuzz texts_fuzz archive_fuzz media_fuzz)

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

seed() {
    mkdir -p "build-fuzz/corpus/$1"
    cp "${@:2}" "build-fuzz/corpus/$1/"
}
seed scene_fuzz content/scenes/*.json
seed template_fuzz content/templates/*.json
seed settings_fuzz fuzz/seeds/settings/*
seed rate_prompt_fuzz fuzz/seeds/rate_prompt/*
seed archive_fuzz fuzz/seeds/archive/*
seed texts_fuzz content/texts/*.json
# The fonts and the smaller pictures and sounds of the game's own.
seed media_fuzz content/fonts/*.ttf $(find content/art content/sounds -type f -size -6k | sort | head -n 40)
mkdir -p build-fuzz/findings

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
pids=()
for t in "${targets[@]}"; do
    suppressions=""
    [[ -f "fuzz/$t.supp" ]] && suppressions="suppressions=$PWD/fuzz/$t.supp"
    LSAN_OPTIONS="$suppressions" build-fuzz/"$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$t-" "build-fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    t="${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "$t: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$t.log" | awk '{print $2}') runs, nothing found"
    else
        echo "$t: FOUND A FAULT (build-fuzz/$t.log, build-fuzz/findings/)"
        tail -n 40 "build-fuzz/$t.log"
        failed=1
    fi
done
exit "$failed"
