# Shared by the scripts that start private database servers for the tests.
# Sourced, not run.

# Runs a command as the server's system user `server_user` when run as root.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$server_user" -- "$@"; else "$@"; fi
}

# Makes the folder `$1`, owned by the server's user when run as root.
make_server_folder() {
  mkdir -p "$1"
  if [ "$(id -u)" -eq 0 ]; then chown "$server_user": "$1"; fi
}

# A free loopback port, in `port`; exits when none is found.
pick_free_port() {
  port=""
  for _ in $(seq 1 200); do
    p=$(( 20000 + RANDOM % 30000 ))
    if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then port=$p; break; fi
  done
  [ -n "$port" ] || { echo "no free port" >&2; exit 1; }
}

# A random password of letters and digits, in `password`.
pick_password() {
  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
}
