#!/usr/bin/env bash
# Starts the installed game through its launcher on a virtual display and plays it with keys
# alone, from the title to a saved game and out through 終了. The save must land beside the
# installed program, and the desktop entry must start this launcher.
#
#   play_installed.sh PREFIX
set -euo pipefail
prefix=$(cd "$1" && pwd)
if [ "${2:-}" != --on-display ]; then
  grep -qxF "Exec=\"$prefix/bin/volna\"" "$prefix/share/applications/example.volna.Volna.desktop"
  rm -f "$prefix/lib/volna/save.dat"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$prefix" --on-display
fi

# Started from elsewhere, so a save in the working directory would be no save beside the program.
cd "$(mktemp -d)"
QT_QPA_PLATFORM=xcb "$prefix/bin/volna" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

# The window with this title, once it is shown, given the keyboard.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  xdotool windowfocus --sync "$id"
}
keys() { xdotool key --delay 50 "$@"; }

window タイトル画面
keys Tab Return                       # はじめから
window 設定                            # opens with the name box focused
xdotool type --delay 50 Yusha
keys Return Return                    # on to 設定完了, and press it
window メイン画面
keys Tab Down Down Down Return        # 闘技場, three down to 記憶封印
window 封印完了
keys Return                           # the message box's OK
for _ in $(seq 100); do [ -s "$prefix/lib/volna/save.dat" ] && break; sleep 0.1; done
test -s "$prefix/lib/volna/save.dat"
test ! -e save.dat
window メイン画面
keys Right Return                     # 終了
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
wait $game
