#!/usr/bin/env bash
# Adds to cryptor.json one save written by the native tool and one written over the browser's crypto
# service (saveFormat.mjs), so each host's tests read a save the other one wrote. Fresh IVs: the texts change on
# every run; rerun only when the format changes.
# usage: tests/vectors/add-cross-saves.sh [path/to/thornvale-tool]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tool="${1:-$root/build/native-release/tools/thornvale-tool}"
shell="$root/platform/web/shell"
id="0123456789abcdef0123456789abcdef"
native_json='{"Faction":1,"Currencies":[{"Value":[500,12]}],"Flags":[{"flagName":"earnedMoney","bigValue":[500,12]}]}'
web_json='{"Faction":3,"FirstPlay":false,"Flags":[{"flagName":"tapCount ✓","bigValue":[42]}]}'

native_stored="$(printf '%s' "$native_json" | "$tool" save encode --verbatim --device-id "$id")"

# The save format of saveFormat.mjs over the page's crypto service (its types stripped), run by node
# from inside the shell's packages.
cache="$shell/node_modules/.cache/thornvale-vectors"
mkdir -p "$cache"
(cd "$shell" && node -e '
const ts = require("typescript");
const fs = require("fs");
const src = fs.readFileSync("src/services/crypto.ts", "utf8");
const out = ts.transpileModule(src, { compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 } });
fs.writeFileSync(process.argv[1] + "/crypto.mjs", out.outputText);
' "$cache")
web_stored="$(cd "$cache" && node --input-type=module -e '
import * as c from "./crypto.mjs";
const { saveFormat } = await import(process.argv[1]);
const { encryptSave } = saveFormat({ encrypt: c.encryptAes256Cbc, decrypt: c.decryptAes256Cbc,
  randomBytes: c.randomBytes, base64Encode: c.base64Encode, base64Decode: c.base64Decode });
process.stdout.write(encryptSave(process.argv[2], process.argv[3]));
' "$root/tests/vectors/saveFormat.mjs" "$id" "$web_json")"

python3 - "$root/tests/vectors/cryptor.json" "$id" "$native_json" "$native_stored" "$web_json" "$web_stored" <<'PY'
import json, sys
path, device, nj, ns, wj, ws = sys.argv[1:]
data = json.load(open(path, encoding="utf-8"))
data["crossSaves"] = [
    {"writer": "native", "deviceId": device, "json": nj, "stored": ns},
    {"writer": "web", "deviceId": device, "json": wj, "stored": ws},
]
with open(path, "w", encoding="utf-8") as f:
    f.write(json.dumps(data, ensure_ascii=False, indent=1) + "\n")
PY
echo "cross saves written to tests/vectors/cryptor.json"
