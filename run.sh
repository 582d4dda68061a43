#!/usr/bin/env bash
# Installs what is missing and builds both programs. With a display it starts the desktop
# program from its application folder; without one it runs the I-P sample project through the
# engine in a temporary copy of the application folder and prints where the reports are and the
# year's energy totals.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec ./build/app/haldrix-10 "$@"
fi
echo
echo "There is no display here, so the desktop program cannot show its windows."
echo "Running the I-P sample project through the engine instead, as the program's run dialog does."
copy=$(mktemp -d "${TMPDIR:-/tmp}/haldrix-run.XXXXXX")
cp -r build/app/. "$copy"
exec ./build/gui/haldrix-run-sample "$copy" Office-Miami.inp
