#!/usr/bin/env bash
# Starts or stops a private PostgreSQL server for the tests: a new cluster in
# a temporary folder, listening on a free loopback port only, with a random
# password. Run as root it runs the server as the `postgres` user.
#   pg-server.sh start <folder>   prints KEY=VALUE lines for the tests
#   pg-server.sh start <folder> --tls
#                                 the same server offering TLS too, with a
#                                 certificate made here for 127.0.0.1 (its
#                                 file printed as KADRILO_PG_SSL_CERT)
#   pg-server.sh stop <folder>
#   pg-server.sh restart <folder>   the same server stopped and started again
#   pg-server.sh resume <folder>    a stopped server started again
set -euo pipefail
cmd=$1
dir=$2
tls=${3:-}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

server_user=postgres
# shellcheck source=scripts/test-server-common.sh
. "$(dirname "$0")/test-server-common.sh"

case "$cmd" in
start)
  make_server_folder "$dir"
  pick_free_port
  pick_password
  printf '%s\n' "$password" > "$dir/pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dir/pwfile"
  chmod 600 "$dir/pwfile"
  as_owner "$bin/initdb" -D "$dir/data" -U kadrilo --pwfile="$dir/pwfile" -A scram-sha-256 -E UTF8 \
    --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  options="-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c max_connections=200"
  if [ "$tls" = "--tls" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 7 -subj "/CN=127.0.0.1" \
      -addext "subjectAltName=IP:127.0.0.1" -keyout "$dir/server.key" -out "$dir/server.crt" \
      >"$dir/openssl.log" 2>&1 || { cat "$dir/openssl.log" >&2; exit 1; }
    chmod 600 "$dir/server.key"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir/server.key" "$dir/server.crt"
    options="$options -c ssl=on -c ssl_cert_file=$dir/server.crt -c ssl_key_file=$dir/server.key"
  fi
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "$options" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
  printf '%s\n' "$port" > "$dir/port"
  echo "KADRILO_PG_HOST=127.0.0.1"
  echo "KADRILO_PG_PORT=$port"
  echo "KADRILO_PG_USER=kadrilo"
  echo "KADRILO_PG_PASSWORD=$password"
  if [ "$tls" = "--tls" ]; then echo "KADRILO_PG_SSL_CERT=$dir/server.crt"; fi
  ;;
resume|restart)
  # A test's own server, to cut its clients' connections: restart stops the
  # running server and starts it again, resume starts a stopped one, both
  # on the port it had.
  port=$(cat "$dir/port")
  if [ "$cmd" = restart ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  fi
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c max_connections=200" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
  ;;
stop)
  if [ -d "$dir/data" ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  ;;
esac
