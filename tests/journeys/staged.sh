#!/usr/bin/env bash
# Drives the staged release from outside, through the X server: log in by keyboard, reach the lobby, quit by mouse.
# Run it under xvfb-run, after ./dev build.
set -euo pipefail
cd "$(dirname "$0")/../.."
repository=$PWD
install=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$install"' EXIT
./dev stage "$install"
cd "$install"
export XDG_RUNTIME_DIR=$install XDG_DATA_HOME=$install ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

fail() {
    echo "staged journey: $1" >&2
    tail -n 30 client/log/TezroGame*.log | iconv -c -f GBK -t UTF-8 >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    for _ in $(seq 300); do
        "${@:2}" >/dev/null 2>&1 && return
        sleep 0.2
    done
    fail "waited in vain for $1"
}

logged() { grep -aq "$1" client/log/TezroGame*.log; }

"$repository/build/release/bin/DevServer" >servers.out &
await "the servers" grep -q listening servers.out
sed -i "s/^\(MASTERLOGINSERVERCONNECTPORT\).*/\1 = $(cut -d' ' -f3 servers.out);/" client/config/TezroGame.cfg

client/TezroGame &
client=$!
await "the window" xdotool search --onlyvisible --pid $client
window=$(xdotool search --onlyvisible --pid $client)
xdotool windowfocus --sync "$window" mousemove --window "$window" 20 400

xdotool type tezro
xdotool key Tab
xdotool type tezro
xdotool key Return
await "the lobby" logged "APP: LobbyStage"

# Escape asks whether to quit. "Yes" is the box's left button.
answer_yes() {
    xdotool key Escape mousemove --window "$window" 456 451 click 1
    ! kill -0 $client
}
await "the client to quit" answer_yes
wait $client || fail "the client ended with status $?"
! logged "Assertion failed\|Lua Err" || fail "the log complains"
echo "staged journey: passed"
