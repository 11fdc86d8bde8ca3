#!/usr/bin/env bash
# Usage: screenshot.sh QUORVEL-RUN SCRIPT
# Runs an example as a user would, and fails unless it ends well and leaves a picture of its first window.
set -euo pipefail
picture=$(mktemp --suffix .png)
trap 'rm -f "$picture"' EXIT
rm -f "$picture"

cd "$(dirname "$2")"
"$1" --screenshot "$picture" "$(basename "$2")"
[[ -s $picture ]] || { echo "no picture of $2" >&2; exit 1; }
