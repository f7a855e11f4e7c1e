#!/usr/bin/env bash
# Checks the stored save format against the openssl command line, in both directions:
#   a text the tool encodes decrypts with `openssl enc -d -aes-256-cbc` to the record's JSON, and
#   a text openssl encrypts (IV in front, Base64) the tool decodes.
# usage: openssl-cross-check.sh path/to/thornvale-tool
set -euo pipefail
tool="$1"
id="cross-check-device"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

hex() { od -An -tx1 -v | tr -d ' \n'; }
unhex() { printf "$(sed 's/../\\x&/g')"; }
# The key: the identifier's bytes over 32 zero bytes.
key="$(printf '%s' "$id" | hex)"
while [ ${#key} -lt 64 ]; do key="${key}0"; done
key="${key:0:64}"
fail() { echo "openssl cross-check: $*" >&2; exit 1; }

# 1. Ours -> openssl.
printf '%s' '{"Faction":2,"SoundMute":true,"Flags":[{"flagName":"tapCount","bigValue":[7]}]}' |
  "$tool" save encode --device-id "$id" >"$work/ours.stored"
"$tool" save decode --device-id "$id" <"$work/ours.stored" >"$work/ours.json"
base64 -d "$work/ours.stored" >"$work/ours.bytes"
iv="$(head -c 16 "$work/ours.bytes" | hex)"
tail -c +17 "$work/ours.bytes" | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" >"$work/openssl.json" ||
  fail "openssl cannot decrypt what the tool encoded"
printf '\n' >>"$work/openssl.json"
cmp -s "$work/openssl.json" "$work/ours.json" || fail "openssl's plaintext differs from the tool's JSON"
grep -q '"Faction":2,' "$work/ours.json" || fail "decoded record lost its faction"

# 2. Openssl -> ours.
json='{"Faction":4,"FirstPlay":false,"Soul":[1,2]}'
iv="$(openssl rand -hex 16)"
{ printf '%s' "$iv" | unhex; printf '%s' "$json" | openssl enc -aes-256-cbc -K "$key" -iv "$iv"; } |
  base64 -w0 >"$work/openssl.stored"
[ "$("$tool" save decode --raw --device-id "$id" <"$work/openssl.stored")" = "$json" ] ||
  fail "the tool's plaintext differs from what openssl encrypted"
"$tool" save decode --device-id "$id" <"$work/openssl.stored" >"$work/record.json"
grep -q '^{"Faction":4,' "$work/record.json" && grep -q '"Soul":\[1,2,0,0,0,0,0,0,0,0,0,0,0\]' "$work/record.json" &&
  grep -q '"FirstPlay":false' "$work/record.json" || fail "the tool read another record than openssl wrote"

# 3. Bad input: one line on standard error, status 1, never a crash.
check_refused() {
  local name="$1" input="$2" status=0
  printf '%s' "$input" | "$tool" save decode --device-id "$id" >/dev/null 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status, expected 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: expected one line on stderr, got: $(cat "$work/err")"
}
check_refused "not Base64" "@@@@"
check_refused "wrong key" "$(printf '%s' "$json" | "$tool" save encode --verbatim --device-id other-device)"
check_refused "not JSON" "$({ printf '%s' "$iv" | unhex; printf 'not json' | openssl enc -aes-256-cbc -K "$key" -iv "$iv"; } | base64 -w0)"
echo "openssl cross-check: ok"
