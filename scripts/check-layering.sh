#!/usr/bin/env bash
# Refuses includes that point the wrong way. The build runs it.
set -u
cd "$(dirname "$0")/.."

status=0
refuse() {
  grep -rnE "^#include $2" "$1" || return 0
  echo "$3" >&2
  status=1
}

refuse src '"(tools|tests)/' "The program must not include the development aids or the tests."
refuse src/platform '"brindlefen/' "The runtime must not include the client."
refuse src/brindlefen '<(Q(Painter|Image|Pixmap|Window|Widget|Timer|File|Network|Text(Document|Layout)|Media|GuiApp)|zip\.h|sodium|pugixml|rapidjson)' \
  "The client reaches the libraries only through the runtime."
exit $status
