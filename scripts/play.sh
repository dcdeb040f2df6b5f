#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target soldier
exec ./build/release/soldier "$@"
