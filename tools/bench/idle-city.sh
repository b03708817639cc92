#!/usr/bin/env bash
# What the client costs untouched in the city, against the bare window that paints the same snow.
#
#   tools/bench/idle-city.sh [--turns N] [--seconds S] [--settle S] [--together] [--login] [--shots DIR] [CLIENT...]
#
# Each turn runs each CLIENT (build/brindlefen by default; name a copy of an earlier build to compare) in a real
# window under Xvfb against the stand-in server on loopback, with a data folder of its own: it declines the content
# download, logs in, closes the news, takes the first hero into the city, leaves the pointer in the window's corner,
# waits S seconds (--settle, 20 by default) and counts its processor time from /proc over S seconds (--seconds, 40).
# Then the bare window (build/brindlefen-snow-floor) runs as long, counted the same way. With --together they all run
# at once, each on a display of its own, and are counted over the same seconds, so that a busy computer weighs on
# each alike. With --login the clients stay at the login form instead, untouched once the download is declined.
# Each line gives the shares of a core and each client's ratio to the bare window of its turn. With
# --shots, a screenshot of each client as its count begins shows that it stood in the city. It needs Xvfb, xdotool
# and, for --shots, ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

turns=2 seconds=40 settle=20 together= login= shots=
clients=()
while (($#)); do
  case $1 in
    --turns) turns=$2 && shift 2 ;;
    --seconds) seconds=$2 && shift 2 ;;
    --settle) settle=$2 && shift 2 ;;
    --together) together=1 && shift ;;
    --login) login=1 && shift ;;
    --shots) shots=$2 && shift 2 ;;
    -h | --help) sed -n '2,15s/^# \{0,1\}//p' "$0" && exit ;;
    *) clients+=("$1") && shift ;;
  esac
done
((${#clients[@]})) || clients=(build/brindlefen)
for program in "${clients[@]}" build/brindlefen-standin build/brindlefen-snow-floor build/standin-settings.json; do
  [[ -e $program ]] || { echo "$0: $program is missing; build brindlefen, brindlefen-standin, brindlefen-snow-floor and sample-games" >&2 && exit 1; }
done
[[ -z $shots ]] || mkdir -p "$shots"

work=$(mktemp -d)
started=()
stop() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
export XDG_RUNTIME_DIR=$work

# new_display: starts an X server on the first free display from :90 and sets `display` to it. The server writes its
# display's number once it answers there, and only then; one that finds the display taken, as when another run took
# it since the lock files were looked at, ends without writing, and the next display is tried.
new_display() {
  local number=90 ready=$work/ready answer server
  while :; do
    while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do ((++number)); done
    rm -f "$ready" && mkfifo "$ready"
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$ready" >"$work/xvfb$number.log" 2>&1 &
    server=$!
    answer=
    read -r -t 20 answer <"$ready" || true
    if [[ $answer == "$number" ]]; then
      started+=("$server")
      display=:$number
      DISPLAY=$display xdotool getmouselocation >/dev/null && return
      echo "$0: the X server on $display does not answer" >&2 && exit 1
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    ((++number < 190)) || { echo "$0: no X server could be started; see $work/xvfb*.log" >&2 && exit 1; }
  done
}

# On the display given: clicks at a point of the window, which stands at the screen's corner, and waits.
click() { DISPLAY=$1 xdotool mousemove "$2" "$3" click 1 && sleep "${4:-1}"; }

# launch_client PROGRAM DISPLAY: leads a client into the city there and sets `pid` to it.
launch_client() {
  local program=$1 at=$2 log data address
  log=$(mktemp "$work/standin.XXXX") data=$(mktemp -d "$work/data.XXXX")
  build/brindlefen-standin --port 0 >"$log" 2>&1 &
  started+=($!)
  until address=$(grep -m1 -o 'http://[^ ]*' "$log"); do sleep 0.05; done
  DISPLAY=$at "$program" --server "$address" --settings build/standin-settings.json --data "$data" --language en \
    >"$data.log" 2>&1 &
  pid=$!
  started+=("$pid")
  DISPLAY=$at xdotool search --sync --name '^Brindlefen$' >/dev/null
  sleep 5
  click "$at" 531 476 2   # no to the content download
  [[ -z $login ]] || { DISPLAY=$at xdotool mousemove 999 779 && return; }
  click "$at" 535 400 0.3 # the e-mail
  DISPLAY=$at xdotool type idle@example.org
  click "$at" 535 425 0.3 # the password
  DISPLAY=$at xdotool type secret
  DISPLAY=$at xdotool key Return
  sleep 6
  click "$at" 500 418 # the news
  click "$at" 160 214 6 # the first hero
  DISPLAY=$at xdotool mousemove 999 779
}

launch_floor() {
  DISPLAY=$1 build/brindlefen-snow-floor --seconds $((settle + seconds + 30)) >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
}

ticks=$(getconf CLK_TCK)
# The user and system time of a process and all its threads, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# count PID...: sets `shares` to the share of a core of each over the next seconds, in per cent.
count() {
  local pid before=() after=() from to i
  for pid in "$@"; do before+=("$(cpu_ticks "$pid")"); done
  from=$(date +%s.%N)
  sleep "$seconds"
  for pid in "$@"; do after+=("$(cpu_ticks "$pid")"); done
  to=$(date +%s.%N)
  shares=()
  for i in "${!before[@]}"; do
    shares+=("$(awk -v t="$((after[i] - before[i]))" -v hz="$ticks" -v a="$from" -v b="$to" \
      'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }')")
  done
}

shoot() { [[ -z $shots ]] || DISPLAY=$1 import -window root -crop 1000x780+0+0 "$shots/$2.png"; }
# Two clients of one name, such as a copy of an earlier build, keep a picture each.
shot_name() { echo "turn$1-$(($2 + 1))-$(basename "${clients[$2]}")"; }

# end MARK: stops what was started since `started` held MARK processes: clients, servers and displays.
end() {
  local pid
  for pid in "${started[@]:$1}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]:$1}"; do wait "$pid" 2>/dev/null || true; done
  started=("${started[@]:0:$1}")
}

printf '%-6s' turn
for program in "${clients[@]}"; do printf ' %18s' "$(basename "$program")"; done
printf ' %10s  %s\n' "bare" "ratios"
for ((turn = 1; turn <= turns; ++turn)); do
  results=()
  if [[ -n $together ]]; then
    mark=${#started[@]} pids=() displays=()
    for program in "${clients[@]}"; do
      new_display
      launch_client "$program" "$display"
      pids+=("$pid") displays+=("$display")
    done
    new_display
    launch_floor "$display"
    pids+=("$pid")
    sleep "$settle"
    for i in "${!clients[@]}"; do shoot "${displays[i]}" "$(shot_name "$turn" "$i")"; done
    count "${pids[@]}"
    results=("${shares[@]}")
    end "$mark"
  else
    for i in "${!clients[@]}" bare; do
      mark=${#started[@]}
      new_display
      if [[ $i != bare ]]; then launch_client "${clients[i]}" "$display"; else launch_floor "$display"; fi
      sleep "$settle"
      [[ $i == bare ]] || shoot "$display" "$(shot_name "$turn" "$i")"
      count "$pid"
      results+=("${shares[0]}")
      end "$mark"
    done
  fi
  floor=${results[-1]}
  printf '%-6s' "$turn"
  for share in "${results[@]::${#results[@]}-1}"; do printf ' %17s%%' "$share"; done
  printf ' %9s%% ' "$floor"
  for share in "${results[@]::${#results[@]}-1}"; do awk -v c="$share" -v f="$floor" 'BEGIN { printf " %.2f", c / f }'; done
  printf '   (load %s)\n' "$(cut -d' ' -f1 /proc/loadavg)"
done
