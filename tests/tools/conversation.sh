#!/usr/bin/env bash
# A program that waits for each answer before it sends the next command: answers are written
# in blocks, yet every one must arrive while the driver waits for more input, whatever the
# input held besides (comments, several commands at once, a last line without a line end).
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

coproc DRIVER { "$script" --dir "$work" --seed 1; }
to=${DRIVER[1]}
# Bash forgets a coprocess's descriptors and pid as soon as it has ended, which can happen
# before its last answer is read: both are kept here.
exec {from}<&"${DRIVER[0]}"
driver=$DRIVER_PID

# Sends $1 as it stands, then expects each further argument as one answer line. The wait is
# only a guard against hanging the suite; an answer normally comes at once.
talk() {
  [ -z "$1" ] || printf '%s' "$1" >&"${to}"
  shift
  for expected in "$@"; do
    local answer
    if ! IFS= read -r -t 20 answer <&"${from}"; then
      echo "no answer, expected: $expected" >&2
      exit 1
    fi
    [ "$answer" = "$expected" ] || { echo "answered '$answer', expected '$expected'" >&2; exit 1; }
  done
}

talk $'click title.newgame\n' ok
talk $'# a comment after the command is read with it\nactive\n# and one after\n' 設定
talk $'type 設定.namae テスト\r\nclick 設定.kanryo\nshown\n' ok ok メイン
talk $'\nrunning\n\n' true
talk 'caption メイン.hp'  # the rest of this line comes later
talk $'\n' 100
talk 'active'  # no line end: answered when the input ends
exec {to}>&-
talk '' メイン
wait "$driver"
