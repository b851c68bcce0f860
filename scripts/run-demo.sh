#!/usr/bin/env bash
# Installs what is missing, builds, lays out a demo installation on the
# embedded SQLite database in demo/ (once; the administrator's password is
# printed then) and starts the program there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KADRILO_BUILD_DIR:-$root/build}
demo=${KADRILO_DEMO_DIR:-$root/demo}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

mkdir -p "$demo"
cd "$demo"
if [ ! -f "$demo/app/data_control.abs" ]; then
  "$build/src/kadrilo-install" --app-folder "$demo/app" --schema "$root/db" --generate-admin-password
fi
exec "$build/src/kadrilo" "$@"
