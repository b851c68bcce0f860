#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server, runs
# every test on SQLite and on PostgreSQL, stops the server. Exits non-zero on
# any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KADRILO_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

pgdir=$(mktemp -d /tmp/kadrilo-pg.XXXXXX)
cleanup() { "$root/scripts/pg-server.sh" stop "$pgdir"; rm -rf "$pgdir"; }
trap cleanup EXIT
settings=$("$root/scripts/pg-server.sh" start "$pgdir")
while IFS='=' read -r key value; do
  export "$key=$value"
done <<< "$settings"
export KADRILO_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
