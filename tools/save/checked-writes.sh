#!/usr/bin/env bash
# The save tool's writes are checked: a failed or short write exits 1 with one line naming the reason
# and leaves no partial file behind (--output); standard input is capped; error lines quote at most
# 80 characters of the input; export and import carry a save from one device to another.
# usage: checked-writes.sh path/to/thornvale-tool
set -uo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "checked writes: $*" >&2; exit 1; }

printf '%s' '{"Faction":3,"Currencies":[{"Value":[500,20]}],"Soul":[4]}' >"$work/record.json"
"$tool" save encode --device-id one <"$work/record.json" >"$work/stored.txt" || fail "encode failed"

# expect NAME STATUS PATTERN -- command...: exit status, exactly one line on stderr matching PATTERN.
expect() {
  local name="$1" want="$2" pattern="$3" status=0
  shift 4
  "$@" 2>"$work/err" || status=$?
  [ "$status" -eq "$want" ] || fail "$name: status $status, expected $want ($(cat "$work/err"))"
  [ "$want" -eq 0 ] && return 0
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: expected one line on stderr, got: $(cat "$work/err")"
  grep -qE "$pattern" "$work/err" || fail "$name: '$(cat "$work/err")' does not say '$pattern'"
}
run() { bash -c "$1"; }

# Short writes: every command, to a full device and to a closed standard output.
for cmd in "decode --device-id one" "encode --device-id one" "check --device-id one" "export --device-id one"; do
  input="$work/stored.txt"
  [ "${cmd%% *}" = encode ] && input="$work/record.json"
  expect "$cmd > /dev/full" 1 "No space left on device" -- run "'$tool' save $cmd <'$input' >/dev/full"
  expect "$cmd >&-" 1 "standard output is closed" -- run "'$tool' save $cmd <'$input' >&-"
done

# --output: the file is replaced whole or left as it was, and no temporary file stays.
echo "earlier contents" >"$work/kept.txt"
expect "a write cut short by the file size limit" 1 "cannot write .*kept.txt: File too large" -- \
  run "ulimit -f 1; trap '' XFSZ; '$tool' save encode --device-id one --output '$work/kept.txt' <'$work/record.json'"
[ "$(cat "$work/kept.txt")" = "earlier contents" ] || fail "a failed --output changed the file"
expect "no such folder" 1 "cannot write .*No such file or directory" -- \
  "$tool" save encode --device-id one --output "$work/missing/out.txt" <"$work/record.json"
mkdir "$work/a-folder"
expect "the target is a folder" 1 "cannot write .*a-folder" -- \
  "$tool" save encode --device-id one --output "$work/a-folder" <"$work/record.json"
leftovers=$(find "$work" -name '*.tmp.*' | wc -l)
[ "$leftovers" -eq 0 ] || fail "temporary files left behind: $(find "$work" -name '*.tmp.*')"
expect "--output" 0 "" -- "$tool" save encode --device-id one --output "$work/kept.txt" <"$work/record.json"
"$tool" save decode --device-id one <"$work/kept.txt" | grep -q '^{"Faction":3,' || fail "--output wrote another save"

# Standard input is capped.
expect "endless input" 1 "larger than 64 MB" -- run "head -c 70000000 /dev/zero | '$tool' save decode --device-id one"

# Quotes of the input stop after 80 characters.
long=$(printf 'x%.0s' $(seq 1 5000))
expect "a long paste" 1 "not a Thornvale save" -- run "printf '%s' '$long' | '$tool' save import --device-id one"
[ "$(wc -c <"$work/err")" -lt 200 ] || fail "the error line quotes too much: $(wc -c <"$work/err") bytes"
printf '{"Flags":[{"flagName":"%s","bigValue":[0]}]}' "$long" | "$tool" save encode --device-id one --verbatim >"$work/flag.txt"
"$tool" save check --device-id one <"$work/flag.txt" >"$work/check.txt" || fail "check failed"
awk 'length($0) > 200 { bad = 1 } END { exit bad }' "$work/check.txt" || fail "a repair line quotes too much"

# Export on one device, import on another: the same record, encrypted for the second device.
"$tool" save export --device-id one <"$work/stored.txt" >"$work/export.txt" || fail "export failed"
grep -q '^VFZTV' "$work/export.txt" || fail "an export text begins with VFZTV"
"$tool" save import --device-id two <"$work/export.txt" >"$work/other.txt" || fail "import failed"
cmp -s <("$tool" save decode --device-id one <"$work/stored.txt") <("$tool" save decode --device-id two <"$work/other.txt") ||
  fail "the imported save holds another record"
expect "the import is for its own device" 1 "wrong key" -- "$tool" save decode --device-id one <"$work/other.txt"
echo "checked writes: ok"
