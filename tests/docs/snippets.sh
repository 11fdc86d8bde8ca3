#!/usr/bin/env bash
# Usage: snippets.sh QUORVEL-RUN PAGE.md...
# Runs every ```js block of the pages. A ```text block that follows one, with nothing but blank lines between
# them, is what the snippet must print. A snippet may show a window: the run stops there, as with a picture.
set -euo pipefail
runner=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Writes each snippet to N.js, and what it must print, if anything, to N.txt.
split_page() {
    awk -v dir="$scratch" '
        /^```js$/   { n++; file = dir "/" n ".js"; waiting = 0; next }
        /^```text$/ { if (waiting) file = dir "/" n ".txt"; waiting = 0; next }
        /^```/      { if (file ~ /\.js$/) waiting = 1; file = ""; next }
        file        { print > file; next }
        /[^ ]/      { waiting = 0 }
    ' "$1"
}

failures=0
for page; do
    rm -f "$scratch"/*.js "$scratch"/*.txt
    split_page "$page"
    for snippet in "$scratch"/*.js; do
        [[ -e $snippet ]] || continue
        expected=${snippet%.js}.txt
        where="$(basename "$page"), snippet $(basename "$snippet" .js)"
        if ! "$runner" --screenshot "$scratch/picture.png" "$snippet" >"$scratch/output" 2>"$scratch/errors"; then
            echo "$where failed:" >&2
            sed 's/^/    /' "$scratch/errors" >&2
            failures=$((failures + 1))
        elif [[ -e $expected ]] && ! diff -u "$expected" "$scratch/output" >"$scratch/difference"; then
            echo "$where printed something else:" >&2
            sed 's/^/    /' "$scratch/difference" >&2
            failures=$((failures + 1))
        fi
    done
done
((failures == 0))
