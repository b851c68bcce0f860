#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Packages already present are skipped, so a second run only checks.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-odbc libqt6sql6-sqlite libgl-dev
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql sqlite3
  libsqlite3-dev libicu-dev # the Thai collation extension of the SQLite database
  postgresql
  mariadb-server odbc-mariadb # the product movement report's server, in the tests
  libzint-dev
  libjpeg-dev
  libcrypt-dev
  fonts-thai-tlwg libthai0
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils zbar-tools
  locales # th_TH.TIS-620, which the test script builds for the locale tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
