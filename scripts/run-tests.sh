#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL server (and a
# private MariaDB server for the product movement report), runs every test on
# SQLite and on PostgreSQL, stops the servers. Exits non-zero on any failure.
#
# The suite runs twice: once in the caller's environment, and once with no
# locale at all (what a fresh system, a service or a bare launcher gives the
# program), with only what the tests need. A Thai TIS-620 locale is made in a
# private folder when the system can build one, for the tests that change the
# process locale themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KADRILO_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

pgdir=$(mktemp -d /tmp/kadrilo-pg.XXXXXX)
mydir=$(mktemp -d /tmp/kadrilo-my.XXXXXX)
work=$(mktemp -d /tmp/kadrilo-tests.XXXXXX)
cleanup() {
  "$root/scripts/pg-server.sh" stop "$pgdir"
  "$root/scripts/mariadb-server.sh" stop "$mydir"
  rm -rf "$pgdir" "$mydir" "$work"
}
trap cleanup EXIT
settings=$("$root/scripts/pg-server.sh" start "$pgdir")
settings+=$'\n'$("$root/scripts/mariadb-server.sh" start "$mydir")
while IFS='=' read -r key value; do
  [ -n "$key" ] && export "$key=$value"
done <<< "$settings"
export KADRILO_REQUIRE_PG=1
export QT_QPA_PLATFORM=offscreen

mkdir -p "$work/locale"
localedef -i th_TH -f TIS-620 "$work/locale/th_TH.TIS-620" >/dev/null 2>&1 || true
if [ -f "$work/locale/th_TH.TIS-620/LC_CTYPE" ]; then
  export LOCPATH=$work/locale
else
  echo "note: th_TH.TIS-620 cannot be built here; the locale tests need it" >&2
fi

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"

echo "Again with no locale set:"
bare=(PATH="$PATH" HOME="${HOME:-/tmp}" QT_QPA_PLATFORM=offscreen
      KADRILO_REQUIRE_PG=1)
for key in KADRILO_PG_HOST KADRILO_PG_PORT KADRILO_PG_USER KADRILO_PG_PASSWORD \
           KADRILO_MY_HOST KADRILO_MY_PORT KADRILO_MY_USER KADRILO_MY_PASSWORD KADRILO_MY_DATABASE LOCPATH; do
  [ -n "${!key:-}" ] && bare+=("$key=${!key}")
done
env -i "${bare[@]}" ctest --output-on-failure -j "$(nproc)" "$@"
