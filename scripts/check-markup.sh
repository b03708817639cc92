#!/usr/bin/env bash
# Refuses the client's code that hands a value's raw text to markup. Texts on screen are markup, and what the server
# sends (a name, a count, an id) must show as it came, whatever it holds: through markup::Plain, or as a Value in a
# translator's list of values, which takes it as text. Every program's build runs it first.
#
# Two forms are refused, line by line: a value's text joined into a longer text, and a value's text handed straight to
# a control or a piece of the kit that reads markup. A text that goes through EscapeHtml, or through a piece that
# takes plain text (markup::Plain, a hero's link, an address's value), counts as escaped. A line that names a file, a picture or a
# catalogue key (whose id the translator shows as text where the catalogue lacks it) is left alone, and so is one that
# writes to the log. What joins a value's text for no markup at all (a key, a plain text field, the clipboard, a wall
# post) is listed in scripts/plain-text-joins.txt, one line each: the file, ": ", a part of the line, " -- " and the
# reason. A line of that list that excuses nothing fails the check too.
set -u
cd "$(dirname "$0")/.."

grep -rnE '\.Text\(' src/brindlefen --include='*.cpp' --include='*.h' |
  awk -v list=scripts/plain-text-joins.txt '
    BEGIN {
      # A value'"'"'s text: `v.Text()`, `record["name"].Text()`, `Find(x).Text("0")`.
      text = "([]\\)]|[A-Za-z_][A-Za-z_0-9]*)\\.Text\\("
      operand = "[A-Za-z_][A-Za-z_0-9.>-]*(\\[[^]]*\\]|\\([^()]*\\))*\\.Text\\("
      joined = text "[^()]*\\) *(\\+[^+=]|<<)|(\\+|<<|\\+=) *" operand
      handed = "(\\.(text|tooltip|caption|title) *= *|(^|[^A-Za-z_0-9])(Label|CellText|SetHtml|AppendHtml|Notice|Message|Confirm|Centered|CenteredInert|Title|Tooltip|Mini)\\(|[{]\"value\", *)[^;]*" text
      escaped = "(EscapeHtml|Plain|HeroLink|NameLink|EncodeUrlValue)\\([A-Za-z_0-9.>\"@-]*(\\[[^]]*\\])*\\.Text\\([^()]*\\)(\\.[A-Za-z]+\\([^()]*\\))*\\)"
      left_alone = "\"(pics|gui|spells|locales)/|\\.(png|xml|gif|jpg|txt)\"|::\"|Root\\(|(^|[^A-Za-z_0-9])(Log|LogError|Debug|Trace)\\("
      while ((getline line < list) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        split(line, halves, " -- ")
        at = index(halves[1], ": ")
        if (at == 0 || halves[2] == "") {
          printf "%s: a line needs a file, \": \", a part of the line, \" -- \" and a reason: %s\n", list, line
          bad = 1
          continue
        }
        n++; file[n] = substr(halves[1], 1, at - 1); part[n] = substr(halves[1], at + 2); whole[n] = line
      }
    }
    {
      where = $0; sub(/:[0-9]+:.*/, "", where)
      code = $0; sub(/^[^:]*:[0-9]+:/, "", code)
      if (code ~ /^[ \t]*\/\//) next
      shown = code; gsub(escaped, "PLAIN", shown)
      if (shown ~ left_alone || !(shown ~ joined || shown ~ handed)) next
      excused = 0
      for (i = 1; i <= n; i++) if (file[i] == where && index(code, part[i])) { used[i] = 1; excused = 1 }
      if (!excused) { print; found = 1 }
    }
    END {
      for (i = 1; i <= n; i++) if (!used[i]) { printf "%s excuses nothing any more: %s\n", list, whole[i]; bad = 1 }
      if (found) {
        print "A value'"'"'s raw text reaches markup here: show it through markup::Plain, or hand the Value to the translator."
        print "Where the text is no markup at all, list the line in " list " with the reason."
      }
      exit found || bad
    }' >&2
