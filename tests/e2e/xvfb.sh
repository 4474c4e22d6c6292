#!/usr/bin/env bash
# Starts or stops the X server that the X11 end-to-end tests share.
#   xvfb.sh start STATE_DIR FIRST_DISPLAY   picks the first free display from FIRST_DISPLAY on,
#                                           writes its number to STATE_DIR/display
#   xvfb.sh stop STATE_DIR
set -euo pipefail
action=$1 state=$2 first=${3:-97}
mkdir -p "$state"

if [ "$action" = stop ]; then
    if [ -f "$state/pid" ]; then
        kill "$(cat "$state/pid")" 2>/dev/null || true
        rm -f "$state/pid" "$state/display"
    fi
    exit 0
fi

"$0" stop "$state"
for ((n = first; n < first + 50; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$state/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        # The server is ours only once its lock names our process: another run may have taken
        # the same display at the same moment, and then ours exits while theirs answers.
        owner=$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null || true)
        if [ "$owner" = "$pid" ] && [ -S "/tmp/.X11-unix/X$n" ] &&
            xdpyinfo -display ":$n" >/dev/null 2>&1; then
            echo "$pid" >"$state/pid"
            echo "$n" >"$state/display"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
done
echo "xvfb.sh: no X server could be started" >&2
cat "$state/xvfb.log" >&2 || true
exit 1
