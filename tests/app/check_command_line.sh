#!/usr/bin/env bash
# Runs the real program without a display: it must answer for itself, and refuse in one line.
set -uo pipefail

program=$1
status=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

expect() {
    local code=$1 pattern=$2 output
    output=$("$program" "${@:3}" 2>&1)
    if [[ $? != "$code" || ! $output =~ $pattern ]]; then
        echo "quorvel ${*:3} gave: $output"
        status=1
    fi
}

expect 0 '^Usage: quorvel' --help
expect 0 '^Quorvel [0-9.]+$' --version
expect 1 '^quorvel: unknown argument [[:print:]]+$' $'--two\nlines'
expect 1 '^quorvel: the server must be [[:print:]]+$' --server a/b
expect 1 '^quorvel: cannot open a display[[:print:]]+$'
exit $status
