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
