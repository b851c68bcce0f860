#!/usr/bin/env bash
# Starts or stops a private MariaDB server for the tests of the product
# movement report: a new data folder, listening on a free loopback port only
# (no socket shared with a system server), a database "kadrilo" and a user
# with a random password. Run as root it runs the server as the `mysql` user.
#   mariadb-server.sh start <folder>   prints KEY=VALUE lines for the tests
#   mariadb-server.sh stop <folder>
set -euo pipefail
cmd=$1
dir=$2
command -v mariadbd >/dev/null || [ -x /usr/sbin/mariadbd ] || { echo "MariaDB server not found" >&2; exit 1; }
server=$(command -v mariadbd || echo /usr/sbin/mariadbd)

server_user=mysql
# shellcheck source=scripts/test-server-common.sh
. "$(dirname "$0")/test-server-common.sh"

case "$cmd" in
start)
  make_server_folder "$dir"
  pick_free_port
  pick_password
  as_owner mariadb-install-db --no-defaults --datadir="$dir/data" --auth-root-authentication-method=socket \
    --skip-test-db >"$dir/install.log" 2>&1 || { cat "$dir/install.log" >&2; exit 1; }
  as_owner "$server" --no-defaults --datadir="$dir/data" --bind-address=127.0.0.1 --port="$port" \
    --socket="$dir/mysqld.sock" --pid-file="$dir/mysqld.pid" --skip-name-resolve \
    --innodb-flush-log-at-trx-commit=0 --character-set-server=utf8mb4 >"$dir/server.log" 2>&1 &
  for _ in $(seq 1 120); do
    [ -S "$dir/mysqld.sock" ] && break
    sleep 0.5
  done
  [ -S "$dir/mysqld.sock" ] || { cat "$dir/server.log" >&2; exit 1; }
  printf '%s\n' "$port" > "$dir/port"
    # The account of the user that installed the data folder logs in through
  # the socket only; the tests get a password user on the loopback port.
  owner=$(as_owner id -un)
  as_owner mariadb --no-defaults --socket="$dir/mysqld.sock" -u "$owner" <<SQL
CREATE DATABASE kadrilo CHARACTER SET utf8mb4;
CREATE USER 'kadrilo'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL ON kadrilo.* TO 'kadrilo'@'127.0.0.1';
SQL
  echo "KADRILO_MY_HOST=127.0.0.1"
  echo "KADRILO_MY_PORT=$port"
  echo "KADRILO_MY_USER=kadrilo"
  echo "KADRILO_MY_PASSWORD=$password"
  echo "KADRILO_MY_DATABASE=kadrilo"
  ;;
stop)
  if [ -f "$dir/mysqld.pid" ]; then
    pid=$(cat "$dir/mysqld.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
  fi
  ;;
esac
