#!/usr/bin/env bash
# The software-centre entry passes appstreamcli's validation with neither an error nor a
# warning (its pedantic notes are shown, not counted), and names the desktop entry that is
# installed beside it.
# Usage: metainfo_test.sh METAINFO DESKTOP_ENTRY
set -u
metainfo=$1
desktop=$2
status=0

# --strict fails on a warning too; --pedantic only shows the notes below warnings.
report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1)
rc=$?
printf '%s\n' "$report"
if [ "$rc" -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAIL appstreamcli validate: errors or warnings"
    status=1
fi

id=$(basename "$metainfo" .metainfo.xml)
if ! grep -qF "<id>$id</id>" "$metainfo"; then
    echo "FAIL the file's name is not its id $id"
    status=1
fi
if ! grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo"; then
    echo "FAIL the launchable is not $(basename "$desktop")"
    status=1
fi
[ "$status" -eq 0 ] && echo "ok   metainfo valid and launching $(basename "$desktop")"
exit "$status"
