#!/usr/bin/env bash
# Fails when a folder includes something that its layer may not use.
set -uo pipefail

standard='<[a-z_]+>'
json='<nlohmann/'
tables='"games/common/tables/'
status=0

may_include() {
    local folder=$1 allowed
    allowed=$(IFS='|' && echo "${*:2}")
    if grep -rn --include='*.h' --include='*.cpp' '^#include' "$folder" |
        grep -vE "#include ($standard|\"$folder/${allowed:+|$allowed})"; then
        status=1
    fi
}

may_include platform
may_include shell '"platform/' "$json"
may_include games/common/tables
may_include games/common '"(platform|shell)/'
for family in games/*/; do
    may_include "${family%/}" '"(platform|shell|games/common)/' "$json"
done
may_include artwork '"platform/' "$tables"
may_include practice "$tables" "$json"
may_include host '"(platform|practice)/' '<'
exit $status
