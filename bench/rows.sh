# Helpers the bench scripts share (sourced). A row of the table is one line
# of seven tab-separated fields:
#   section, figure, value, compared with, goal, met (yes/NO/empty), command
row() {
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" "$7"
}

# 1234567 -> 1,234,567
thousands() {
  echo "$1" | awk '{ s = $1; out = ""; while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) } print s out }'
}

# The median of the numbers on standard input, one a line (the lower middle
# for an even count); empty when there are none.
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}

# yes when the awk condition on a and b holds, NO otherwise, empty when a
# number is missing.
verdict() {  # a, condition, b
  [ -n "$1" ] && [ -n "$3" ] || return 0
  awk -v a="$1" -v b="$3" "BEGIN { print (a $2 b) ? \"yes\" : \"NO\" }"
}

# The smallest of the numbers on standard input, one a line.
minimum() {
  sort -n | head -n 1
}

# How far the runs of one figure scatter: the distance between the upper and
# the lower quartile, in per cent of the median (empty when there are no
# numbers). A busy machine shows here first.
spread() {
  sort -n | awk '{ v[NR] = $1 }
    END { if (!NR) exit; q = int((NR + 3) / 4); m = v[int((NR + 1) / 2)];
          printf "%d\n", (m > 0) ? 100 * (v[NR + 1 - q] - v[q]) / m + 0.5 : 0 }'
}

# A timing whose runs scatter by more than this (per cent, spread above) is
# too noisy to be held against another.
spread_limit=25

# yes when any of the spreads given is above spread_limit.
too_wide() {  # spread...
  for s in "$@"; do
    [ -n "$s" ] && [ "$s" -gt "$spread_limit" ] && { echo yes; return; }
  done
  return 0
}
