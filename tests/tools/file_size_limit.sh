#!/usr/bin/env bash
# 記憶封印 under a file size limit smaller than a save: the program is not killed, the save
# fails with its reason, the previous save.dat stays byte for byte and no temporary file is left.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"

play() { "$script" --dir "$work/game" --seed 1; }
printf 'click title.newgame\ntype 設定.namae 前の名前\nclick 設定.kanryo\nclick メイン.kioku\n' | play > /dev/null
cp "$work/game/save.dat" "$work/before"
[ "$(stat -c %s "$work/before")" -gt 1024 ]  # a save does not fit under the limit below

answers=$(
  ulimit -f 1  # 1024 bytes
  printf 'click title.newgame\ntype 設定.namae 新しい名前\nclick 設定.kanryo\nclick メイン.kioku\nmsgbox\nrunning\n' | play
)
expected='ok
ok
ok
ok
exclamation|封印失敗|記録できませんでした。\r\n書き込めません（File too large）
true'
diff <(echo "$expected") <(echo "$answers")
cmp "$work/before" "$work/game/save.dat"
[ "$(ls -A "$work/game")" = save.dat ]
