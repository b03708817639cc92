#!/usr/bin/env bash
# Refuses a value's raw text given as the "value" of a list's item. Texts on screen are markup of a type of their own,
# so that the compiler refuses any other text that would become markup; but a drop-down's and a pick list's items are
# records, whose "value" each list shows as markup that the screen wrote, and a record does not keep the type. What the
# server sends goes into it through markup::Plain or EscapeHtml, or as a Value handed to a translator. Every program's
# build runs it first.
set -u
cd "$(dirname "$0")/.."

grep -rnE '[{]"value", *' src/brindlefen --include='*.cpp' --include='*.h' |
  awk '
    BEGIN {
      text = "([]\\)]|[A-Za-z_][A-Za-z_0-9]*)\\.Text\\("
      escaped = "(EscapeHtml|Plain|Escaped)\\([A-Za-z_0-9.>\"@-]*(\\[[^]]*\\])*\\.Text\\([^()]*\\)(\\.[A-Za-z]+\\([^()]*\\))*\\)"
    }
    {
      code = $0; sub(/^[^:]*:[0-9]+:/, "", code)
      if (code ~ /^[ \t]*\/\//) next
      shown = code; gsub(escaped, "PLAIN", shown)
      if (shown ~ ("[{]\"value\", *[^}]*" text)) { print; found = 1 }
    }
    END {
      if (found) print "A value'"'"'s raw text is a list item'"'"'s markup here: give it through markup::Plain."
      exit found
    }' >&2
