#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a bounded time, and one
# short pass of the benchmarks to prove they run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

echo "== build (sanitizers)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
echo "== tests"
(cd build/asan && ctest --output-on-failure -j"$jobs")

echo "== fuzz targets"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF -DGAME_SDL=OFF >/dev/null
cmake --build build/fuzz -j"$jobs"
for f in fuzz/*.cpp; do
  name="$(basename "$f" .cpp)"
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "-- $name"
  ./build/fuzz/"$name" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
done

echo "== benchmarks (short pass)"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs" --target game_bench
./build/release/game_bench --benchmark_min_time=0.01 >/dev/null
echo "all tests passed"
