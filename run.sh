#!/usr/bin/env bash
# Installs what is missing, builds the console (Release) and starts it in a program directory.
# By default the console talks to the switch simulator on loopback; options point it at a real
# switch instead.
#
#   ./run.sh                         demo directory ./demo, simulator on 127.0.0.1:9100
#   ./run.sh --home DIR              use (or create) another program directory
#   ./run.sh --tcp HOST:PORT         a real switch's network module, no simulator
#   ./run.sh --serial N              a real switch on serial port N (1-16), no simulator
#   ./run.sh --serial-device PATH    the device of that port (default /dev/ttyS<N-1>)
#   ./run.sh --sim-port PORT         simulator port (default 9100)
#   ./run.sh --sim-serial            the simulator on a pseudo-terminal, as serial port 1
#   ./run.sh --sim-options "..."     simulator options (default "--ticket-interval 20
#                                    --event-interval 2"; see pabx-switchsim --help)
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

home="$root/demo"
link=""
sim_port=9100
sim_options="--ticket-interval 20 --event-interval 2"
sim_serial=""
serial_device=""
while [ $# -gt 0 ]; do
    case "$1" in
        --home) home=$(realpath -m "$2"); shift 2 ;;
        --tcp) link="tcp:$2"; shift 2 ;;
        --serial) link="serial:$2"; shift 2 ;;
        --serial-device) serial_device="$2"; shift 2 ;;
        --sim-port) sim_port="$2"; shift 2 ;;
        --sim-serial) sim_serial=1; shift ;;
        --sim-options) sim_options="$2"; shift 2 ;;
        -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
        *) echo "Unknown option: $1 (see ./run.sh --help)" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh
build="$root/build-release"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only the programs: the tests are built and run by ./test.sh. The console starts dbsafe (备份恢复)
# from beside itself and hands it the program directory.
cmake --build "$build" --parallel "$(nproc)" --target PABX dbsafe pabx-install pabx-switchsim
bin="$build/bin"

if [ ! -f "$home/Switch.Mdb" ]; then
    echo "Creating a program directory in $home"
    "$bin/pabx-install" "$home"
fi

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM

if [ -z "$link" ]; then
    pty_option=()
    if [ -n "$sim_serial" ]; then
        rm -f "$home/switchsim.pty"
        pty_option=(--pty-link "$home/switchsim.pty")
    fi
    # shellcheck disable=SC2086 # the simulator options are a word list on purpose
    "$bin/pabx-switchsim" --port "$sim_port" "${pty_option[@]}" $sim_options >"$home/switchsim.log" 2>&1 &
    pids+=($!)
    echo "Switch simulator: 127.0.0.1:$sim_port (log: $home/switchsim.log)"
    if [ -n "$sim_serial" ]; then
        # The console opens its serial port once at start: wait for the simulator's device.
        for _ in $(seq 50); do [ -e "$home/switchsim.pty" ] && break; sleep 0.1; done
        link="serial:1"
        serial_device="$home/switchsim.pty"
    else
        link="tcp:127.0.0.1:$sim_port"
    fi
fi
# Serial port N of the settings is the device named by PABX_SERIAL_PORT_N (default /dev/ttyS<N-1>).
if [ -n "$serial_device" ]; then
    port=1
    [[ "$link" == serial:* ]] && port="${link#serial:}"
    export "PABX_SERIAL_PORT_$port=$serial_device"
fi
"$bin/pabx-install" --configure-link "$link" "$home"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export DISPLAY=:99
    if ! xdpyinfo >/dev/null 2>&1; then
        Xvfb :99 -screen 0 1920x1080x24 >/dev/null 2>&1 &
        pids+=($!)
        sleep 1
    fi
    echo "No display found: the console runs on the virtual display :99."
    echo "  Screenshot: DISPLAY=:99 import -window root shot.png"
fi

echo "Program directory: $home"
echo "Console link:      $link"
echo "Stop: close the console window (退出系统), or press Ctrl+C here."
"$bin/PABX" --home "$home"
