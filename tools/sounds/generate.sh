#!/usr/bin/env bash
# Synthesises every sound into artwork/sounds/. Nothing is left to chance, so the same
# versions of sox and espeak-ng give the same bytes on every run.
set -euo pipefail
export LC_ALL=C

cd "$(dirname "${BASH_SOURCE[0]}")"
readonly library=../../artwork/sounds
scratch=$(mktemp -d)
readonly scratch
trap 'rm -rf "$scratch"' EXIT

source mixing.sh
source mastering.sh
source instruments.sh

mkdir -p "$library"
source table.sh
source wheels.sh
source jingles.sh
source croupier.sh
source animals.sh
