#!/bin/bash
# Installs the game, starts it in a real window under Xvfb, and clicks it.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=no-such-device
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*" >&2; exit 1; }

# Retries a command until it succeeds. The limit is only for a test that fails.
await() {
  for _ in $(seq 600); do "$@" >/dev/null 2>&1 && return; sleep 0.1; done
  fail "never happened: $*"
}

# refuses CODE TEXT COMMAND...: the command ends with that code, and says why in its last line.
refuses() {
  local code=0 said
  said=$("${@:3}" 2>&1) || code=$?
  [[ $code == "$1" && $(tail -n 1 <<<"$said") == *"$2"* ]] || fail "${*:3} ended with $code: $said"
}

# A digest of a part of the window, as WxH+X+Y.
look() { xwd -silent -id "$window" | convert xwd:- -crop "$1" -depth 8 rgb:- | md5sum; }
shows() { [[ $(look "$1") == $(convert "$2" -crop "$1" -depth 8 rgb:- | md5sum) ]]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
game=$work/usr/bin/quill-haven

"$game" --help | grep -q -- --screen
"$game" --version | grep -q 'Quill Haven [0-9]'
refuses 2 usage: "$game" --screen 720
refuses 2 usage: "$game" --frog
refuses 2 usage: "$build/drive" --ads some
refuses 1 'no display' "$game"
said=$(env -u XDG_RUNTIME_DIR "$game" 2>&1) && fail "started without a display"
[[ $said == "quill-haven: no display"* && $(wc -l <<<"$said") == 1 ]] || fail "$said"
said=$("$game" --screen 720 2>&1) && fail "took --screen 720"
[[ $said == *"--screen 720: give the width and the height"* ]] || fail "$said"

# What the window should show comes from drive, which has the same renderer.
"$build/drive" --screen 360x640 >/dev/null <<END
tick 100
shot $work/consent.png
tap consent_accept_btn
tick 1
shot $work/title.png
tap howto_btn
shot $work/howto.png
END
"$build/drive" --screen 540x960 >/dev/null <<END
until howto_btn
tap howto_btn
shot $work/large.png
END

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
await test -s "$work/display"
export DISPLAY=:$(<"$work/display")

"$game" --screen 360x640 2>"$work/errors" &
player=$!
await xdotool search --name 'Quill Haven'
window=$(xdotool search --name 'Quill Haven')
whole=360x640+0+0

await shows $whole "$work/consent.png"
click 250 440
await shows $whole "$work/title.png"
click 250 510
await shows $whole "$work/howto.png"

xdotool windowunmap --sync "$window" windowmap --sync "$window" windowmove "$window" 0 0
xdotool windowsize "$window" 540 960
await shows 540x960+0+0 "$work/large.png"

click 498 225  # closes the how-to
click 495 192  # opens the options
click 380 680  # quits
await test ! -e /proc/$player/fd/0
wait $player || fail "it ended badly: $(<"$work/errors")"
grep -q consent=accepted "$XDG_DATA_HOME"/quill-haven/*.save

art=$work/usr/share/quill-haven/art
echo '<svg>' >"$art/screens/logo.svg"
refuses 1 'art/screens/logo.svg:' "$game"
rm "$art/application.svg"
refuses 1 'application.svg: cannot read' "$game"
