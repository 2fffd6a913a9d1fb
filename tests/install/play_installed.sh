#!/usr/bin/env bash
# Plays an installed game on a virtual display with keys alone: a new game saved and ended with
# 終了, then a second run that continues it with つづきから. The windows are found by their
# titles, so this also checks the titles whatever locale the caller leaves (none, C, UTF-8).
# The save must land in SAVE_FOLDER and nowhere else: not in the working directory, not beside
# the program.
#
#   play_installed.sh PROGRAM SAVE_FOLDER
set -euo pipefail
program=$1
folder=$2
if [ "${3:-}" != --on-display ]; then
  test ! -e "$folder/save.dat"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$folder" --on-display
fi

# Started from elsewhere, so a save in the working directory would be no save in the folder.
here=$(mktemp -d)
cd "$here"
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$here"' EXIT

# The window with this title, once it is shown, given the keyboard.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  if [ -z "$id" ]; then
    echo "no window named $1; shown:" >&2
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w" >&2; done
    return 1
  fi
  xdotool windowfocus --sync "$id"
}
keys() { xdotool key --delay 50 "$@"; }
ends() {
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  wait "$game"
}

QT_QPA_PLATFORM=xcb "$program" &
game=$!
window タイトル画面
keys Tab Return                       # はじめから
window 設定                            # opens with the name box focused
xdotool type --delay 50 Yusha
keys Return Return                    # on to 設定完了, and press it
window メイン画面
keys Tab Down Down Down Return        # 闘技場, three down to 記憶封印
window 封印完了
keys Return                           # the message box's OK
for _ in $(seq 100); do [ -s "$folder/save.dat" ] && break; sleep 0.1; done
test -s "$folder/save.dat"
test ! -e save.dat
test ! -e "$(dirname "$program")/save.dat"
window メイン画面
keys Right Return                     # 終了
ends

# A second run finds the save where the first left it.
QT_QPA_PLATFORM=xcb "$program" &
game=$!
window タイトル画面
keys Tab Tab Return                   # つづきから
window 確認
keys Return                           # データを読み込みます。
window メイン画面                      # a failed continue would stay on the title
keys Tab Down Down Down Right Return  # to 記憶封印 as before, then 終了
ends
echo "played, saved in $folder and continued"
