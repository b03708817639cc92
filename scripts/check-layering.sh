#!/usr/bin/env bash
# Refuses includes that point the wrong way, a screen that listens for a scroll, and a server's number grouped by hand.
# Every program's build runs it first.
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

# The runtime's folders stand in this order, from the bottom; each includes only those before it. The services'
# interfaces lie with what they serve, and the real forms are put together at the top.
runtime_layers=(base display system storage net sound text xmpp script app)
grep -rnHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]platform/' src/platform |
  awk -v order="${runtime_layers[*]}" '
    BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    {
      file = substr($0, 1, index($0, ":") - 1)
      split(file, parts, "/"); from = parts[3]
      target = $0
      sub(/^[^"<]*["<]platform\//, "", target)
      sub(/\/.*/, "", target)
      if (!(from in rank)) { printf "%s is in a folder of the runtime that has no place in its order\n", file; found = 1; next }
      if (!(target in rank)) { printf "%s includes a folder of the runtime that has no place in its order: %s\n", file, target; found = 1; next }
      if (rank[target] > rank[from]) {
        line = $0; sub(/^[^:]*:[^:]*:[[:space:]]*/, "", line)
        printf "%s (%s) includes %s, which stands above it: %s\n", file, from, target, line
        found = 1
      }
    }
    END { exit found }' >&2 || {
  echo "The runtime's folders stand in the order ${runtime_layers[*]}: move what a lower one needs down to it." >&2
  status=1
}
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
for feature in src/brindlefen/areas/*/ src/brindlefen/pGame/*/; do
  feature=${feature#src/brindlefen/}
  refuse $kit "\"brindlefen/${feature}" "The kit must not know the game's ${feature%/}: hand in what it needs."
done
refuse $kit '"brindlefen/(pWire|pClient)/' "The kit must not know the modules."
refuse src/brindlefen/pGame '"brindlefen/(areas|pClient)/' "The catalogue must not know the areas: they build on it."

# The module base and the utilities know no feature: what they need of one is handed in by it.
FEATURES='["<]brindlefen/(areas|pGame|pClient)/'
refuse src/brindlefen/pWire "$FEATURES" \
  "The module base must not know the modules: each takes its part in the teardown itself."
refuse src/brindlefen/pUtils "$FEATURES" \
  "The utilities must not know the features: a feature hands in what they need of it."
refuse src/brindlefen/pUtils '["<]brindlefen/(pWire|pControls)/' \
  "The utilities must not know the modules, the gate nor the kit: a feature hands in what they need of them."

# What two areas share lives in the kit or the utilities: an area shows the others its classes (its module, its
# windows and panels, named c...), and its other headers (its look, rules and pieces) are for its own windows alone.
# An area is a folder of areas/, and the catalogue counts as the base's. These may be borrowed all the same, each by
# the areas named before it:
shared_helpers=(
  # The campaigns and adventures are tabs of the tavern's window, and share its rows, rules and dialog texts.
  "campaign areas/tavern/TavernWidgets.h areas/tavern/TavernRules.h areas/tavern/DialogText.h"
  # The battle cell and its geometry, which the battle module's records and commands speak in.
  "battle areas/battlefield/Hex.h"
  # The battle's codes, which the battlefield draws by, the battle module speaks in and the demo battle answers in.
  "battle|demo areas/battlefield/BattleCodes.h"
)
grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]brindlefen/areas/[^/">]+/[^c/">][^/">]*[">]' \
  src/brindlefen/areas |
  awk -v shared="$(printf '%s\n' "${shared_helpers[@]}" | grep -v '^ *#')" '
    function area(path, parts) {
      split(path, parts, "/")
      return parts[1] == "areas" ? parts[2] : parts[1]
    }
    BEGIN {
      n = split(shared, lines, "\n")
      for (i = 1; i <= n; i++) {
        k = split(lines[i], words, " ")
        for (j = 2; j <= k; j++) borrowers[words[j]] = words[1]
      }
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      sub(/^src\/brindlefen\//, "", file)
      header = $0
      sub(/^[^"<]*["<]brindlefen\//, "", header)
      sub(/[">].*/, "", header)
      from = area(file); to = area(header)
      if (from == to) next
      if (header in borrowers && from ~ ("^(" borrowers[header] ")$")) next
      printf "src/brindlefen/%s includes %s\n", file, header
      found = 1
    }
    END { exit found }' >&2 || {
  echo "Another area's helpers are for its own windows; what two areas share belongs in the kit or the utilities, or is the owner's class." >&2
  status=1
}
# The feature areas stand in layers too, in the order of src/brindlefen/areas.txt, from the bottom; each includes only
# the areas before it, as it links only them. What a lower area needs of a higher one, it declares, and the higher one
# fills it in when it is made.
feature_order=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' src/brindlefen/areas.txt | awk '{ print $1 }')
grep -rnHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]brindlefen/areas/[^/">]+/' \
  src/brindlefen/areas |
  awk -v order="$feature_order" '
    function area(path, parts) {
      split(path, parts, "/")
      return parts[1] == "areas" ? parts[2] : parts[1]
    }
    BEGIN {
      n = split(order, names, "\n")
      for (i = 1; i <= n; i++) rank[names[i]] = i
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      place = substr($0, length(file) + 2)
      place = substr(place, 1, index(place, ":") - 1)
      sub(/^src\/brindlefen\//, "", file)
      header = $0
      sub(/^[^"<]*["<]brindlefen\//, "", header)
      sub(/[">].*/, "", header)
      from = area(file); to = area(header)
      if (from == to) next
      if (!(from in rank)) { printf "src/brindlefen/%s is in an area that has no place in the order\n", file; found = 1; next }
      if (!(to in rank)) { printf "src/brindlefen/%s includes an area that has no place in the order: %s\n", file, header; found = 1; next }
      if (rank[to] < rank[from]) next
      printf "src/brindlefen/%s:%s (%s) includes %s, of %s, which stands above it\n", file, place, from, header, to
      found = 1
    }
    END { exit found }' >&2 || {
  echo "The feature areas stand in the order of src/brindlefen/areas.txt: a higher area registers with a lower one (a reply, a" \
    "press, a kind of link, a listener), and where a lower one must ask a higher one, it declares a small interface that" \
    "it is handed at the start." >&2
  status=1
}
# An area's classes are defined in their own folder, so that what their code includes counts for the area whose
# class it is. The catalogue's front of the info panels is built in areas/info.
areas="src/brindlefen/areas src/brindlefen/pGame"
grep -rHoE --include=*.cpp '^[A-Za-z_][^;(=]* c[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(' $areas |
  awk -v headers="$(find $areas -name 'c*.h')" '
    function area(path, parts) {
      sub(/^src\/brindlefen\//, "", path)
      split(path, parts, "/")
      return parts[1] == "areas" ? parts[2] : parts[1]
    }
    BEGIN {
      n = split(headers, list, "\n")
      for (i = 1; i <= n; i++) {
        name = list[i]; sub(/.*\//, "", name); sub(/\.h$/, "", name)
        home[name] = area(list[i])
      }
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      owner = substr($0, index($0, ":") + 1)
      sub(/::~?[A-Za-z_][A-Za-z0-9_]*\($/, "", owner)
      sub(/.*[ *&]/, "", owner)
      if (!(owner in home) || home[owner] == area(file) || home[owner] == "pGame") next
      printf "%s (%s) defines a member of %s, which is of %s\n", file, area(file), owner, home[owner]
      found = 1
    }
    END { exit found }' >&2 || {
  echo "A class is defined in its own area: what a lower area needs done above it, the higher one hands in." >&2
  status=1
}
# A class of a higher folder is not named by a declaration either, which would hide the use that an include shows. A
# class is placed by the folder that defines it; one that is defined nowhere in the client, or in the same or a lower
# folder, may be declared. The main object holds the services that the start makes, and hands them out: it declares
# these, of the floors above it.
main_services=(cControlBase cCursor cError cFileStore cGameData cGate cHorse LinkRouter cLogWindow cMobileMenu cModel cModuleBase
  RequestStats)
client_order=$(printf '%s\n' . pLocalization pUtils pGraphics pSound pControls pWire pGame/catalogue $(printf 'areas/%s\n' $feature_order) pClient)
{
  grep -rnHE '^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*([[:space:]]+final)?[[:space:]]*(:[^:]|\{|$)' src/brindlefen |
    sed 's/^/defines /'
  grep -rnHE '^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*;' src/brindlefen | sed 's/^/declares /'
} | awk -v order="$client_order" -v services="${main_services[*]}" '
    function folder(path, parts, n) {
      sub(/^src\/brindlefen\//, "", path)
      n = split(path, parts, "/")
      if (n == 1) return "."
      if ((parts[1] == "pGame" || parts[1] == "areas") && n > 2) return parts[1] "/" parts[2]
      return parts[1]
    }
    BEGIN {
      n = split(order, names, "\n")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      n = split(services, names, " ")
      for (i = 1; i <= n; i++) service[names[i]]
    }
    {
      kind = $1
      rest = substr($0, length(kind) + 2)
      file = substr(rest, 1, index(rest, ":") - 1)
      at = substr(rest, length(file) + 2); at = substr(at, 1, index(at, ":") - 1)
      name = substr(rest, length(file) + length(at) + 3)
      sub(/^(class|struct)[[:space:]]+/, "", name); sub(/[^A-Za-z0-9_].*/, "", name)
      if (kind == "defines") {
        if (!(name in home) || rank[folder(file)] < rank[home[name]]) home[name] = folder(file)
      } else {
        declared[++count] = file SUBSEP at SUBSEP name
      }
    }
    END {
      for (i = 1; i <= count; i++) {
        split(declared[i], d, SUBSEP); file = d[1]; name = d[3]; from = folder(file)
        if (!(name in home) || !(from in rank) || rank[home[name]] <= rank[from]) continue
        if (file == "src/brindlefen/cMain.h" && name in service) continue
        printf "%s:%s declares %s, which %s defines, above %s\n", file, d[2], name, home[name], (from == "." ? "src/brindlefen" : from)
        found = 1
      }
      exit found
    }' >&2 || {
  echo "A class of a folder above is reached as its includes are: turn the call round, rather than declare the class." >&2
  status=1
}
# The client's folders stand in layers, each including only those below it: the core (the folder itself), the
# translation, the utilities, the pictures, the sound, the kit, the module base and the gate, the catalogue, the
# feature areas in their own order, and the client's start-up. Any cycle between folders is refused, with the folders
# that make it and an include that leads from each to the next.
grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]brindlefen/' src/brindlefen |
  awk '
    function folder(path, parts, n) {
      n = split(path, parts, "/")
      if (n == 1) return "."
      if ((parts[1] == "pGame" || parts[1] == "areas") && n > 2) return parts[1] "/" parts[2]
      return parts[1]
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      sub(/^src\/brindlefen\//, "", file)
      target = $0
      sub(/^[^"<]*["<]brindlefen\//, "", target)
      sub(/[">].*/, "", target)
      from = folder(file); to = folder(target)
      if (from == to) next
      nodes[from]; nodes[to]
      if (!((from, to) in edge)) { edge[from, to] = file " includes " target; out[from] = out[from] SUBSEP to }
    }
    END {
      # Leave out, again and again, every folder that includes no folder still left: what stays is on a cycle or
      # leads to one.
      do {
        removed = 0
        for (n in nodes) {
          k = split(out[n], next_, SUBSEP); left = 0
          for (i = 1; i <= k; i++) if (next_[i] in nodes) left = 1
          if (!left) { delete nodes[n]; removed = 1 }
        }
      } while (removed)
      for (n in nodes) { start = n; break }
      if (start == "") exit 0
      # Walk from a folder that is left to one that is left, until a folder comes again.
      walk = start; step = 0
      while (!(walk in seen)) {
        seen[walk] = ++step; order[step] = walk
        k = split(out[walk], next_, SUBSEP)
        for (i = 1; i <= k; i++) if (next_[i] in nodes) { walk = next_[i]; break }
      }
      line = walk
      for (i = seen[walk]; i <= step; i++) {
        to = i < step ? order[i + 1] : walk
        line = line " -> " to
        detail = detail "  " edge[order[i], to] "\n"
      }
      printf "The folders include one another in a cycle: %s\n%s", line, detail
      exit 1
    }' >&2 || {
  echo "A folder includes only the folders below it: move what two layers share down, or hand it in from above." >&2
  status=1
}
# Only the kit hears a scroll. A lazy part within a larger scrolled object names that object as its view, which the
# kit's lazy grids and columns listen to; passing a scroll on by hand would be a second way to the same end.
if grep -rnHE 'Event::SCROLL' src/brindlefen --include='*.cpp' --include='*.h' | grep -v '^src/brindlefen/pControls/' |
  grep -E '(On|Listen)\((Event::SCROLL|[^;]*, *Event::SCROLL)' >&2; then
  echo "Only the kit listens for a scroll: name the scrolled object as the lazy grid's or column's view." >&2
  status=1
fi
# A number the server sent is shown with its thousands set apart by one piece, so that every window reads a text, a
# missing field or a fraction alike.
if grep -rnHE 'GetSeparatedText\(([A-Za-z0-9_.]|->|\[[^]]*\]|\(\))*\.Number\(\)\)' src/brindlefen --include='*.cpp' \
  --include='*.h' | grep -v '^src/brindlefen/pUtils/Grouped\.h:' >&2; then
  echo "Group a server's number with Grouped(value) (brindlefen/pUtils/Grouped.h)." >&2
  status=1
fi
exit $status
