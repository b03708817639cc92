#!/usr/bin/env bash
# Refuses includes that point the wrong way. Every program's build runs it first.
set -u
cd "$(dirname "$0")/.."

status=0
# refuse FOLDER PATTERN MESSAGE: the pattern is what follows `#include `, with its quote or bracket.
refuse() {
  grep -rnHE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2" "$1" || return 0
  echo "$3" >&2
  status=1
}

refuse src '["<](\.\./)*(tools|tests)/' "The program must not include the development aids or the tests."
refuse src/platform '["<](\.\./)*brindlefen/' "The runtime must not include the client."
# A "." or ".." anywhere in the path could lead round the rules above.
for folder in src tools tests; do
  refuse $folder '["<]([^">]*/)?\.\.?/' "Includes name their file from the top of the tree."
done
refuse tools '["<](\.\./)*tests/' "The development aids must not include the tests."
refuse src/brindlefen '<(Q(Painter|Image|Pixmap|Window|Widget|Timer|File|Network|Text(Document|Layout)|Media|GuiApp|JS|Qml)|zip\.h|sodium|pugixml|rapidjson)' \
  "The client reaches the libraries only through the runtime."
# The kit is built from the main object, the utilities, the translation, the pictures and models and the options; what
# it needs of the game's features, the game hands in.
kit=src/brindlefen/pControls
for feature in src/brindlefen/pGame/*/; do
  feature=$(basename "$feature")
  [ "$feature" = graphics ] && continue
  refuse $kit "\"brindlefen/pGame/$feature/" "The kit must not know the game's $feature: hand in what it needs."
done
refuse $kit '"brindlefen/(pMap|pChat|pSocial|pDemo)/' "The kit must not know the game's features."
refuse $kit '"brindlefen/(pWire|pClient)/' "The kit must not know the modules."

# The module base and the utilities know no feature: what they need of one is handed in by it.
# refuse_but FOLDER PATTERN ALLOWED MESSAGE: as refuse, but an include that also matches ALLOWED passes.
refuse_but() {
  local found
  found=$(grep -rnHE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2" "$1" | grep -vE "$3") || return 0
  echo "$found"
  echo "$4" >&2
  status=1
}
FEATURES='["<]brindlefen/p(Game|Map|Chat|Social|Demo|Client)/'
refuse src/brindlefen/pWire "$FEATURES" "The module base must not know the modules: each takes its part in the teardown itself."
refuse_but src/brindlefen/pUtils "$FEATURES" '["<]brindlefen/pGame/(graphics/|cGameOptions\.h)' \
  "The utilities must not know the features: a feature hands in what they need of it."
refuse src/brindlefen/pUtils '["<]brindlefen/(pWire|pClient)/' \
  "The utilities must not know the modules nor the gate: a feature hands in what they need of them."

# What two areas share lives in the kit or the utilities: an area's helpers are for its own windows alone.
area_helpers=(pGame/hero/HeroWidgets.h pGame/hero/HeroRules.h pGame/city/CityWidgets.h pGame/city/ItemCells.h
  pGame/fortress/FortressUi.h)
for other in src/brindlefen/* src/brindlefen/pGame/*; do
  [[ $other == src/brindlefen/pGame ]] && continue
  borrowed=
  for helpers in "${area_helpers[@]}"; do
    [[ src/brindlefen/$helpers == "$other"/* ]] || borrowed+=${borrowed:+|}${helpers//./\\.}
  done
  refuse "$other" "\"brindlefen/($borrowed)\"" "Another area's helpers are for its own windows; what two areas share belongs in the kit or the utilities."
done
exit $status
