#!/usr/bin/env bash
# The output of `corvalle run -o` when the run is stopped, as a person or the system stops it:
# - stopped by SIGINT, SIGTERM, SIGKILL or SIGQUIT (which the program takes as Ctrl+C under Wine
#   on Linux) at a random moment after its draft appears, within as long as an unstopped
#   run's draft lives here (while the values are written and put in place; a stop takes a moment
#   to arrive, and some land once they are), OUT.csv is the whole former file or the whole new
#   one, no draft with values is left, and a run that did not write its values does not end with
#   status 0; at least a quarter of the stops of each signal land before the values are in
#   place, or the test would show nothing of those moments;
# - stopped while it calculates, it ends with a status that is not 0 and leaves OUT.csv as it was,
#   SIGQUIT as Ctrl+C ends it, not by the end of one of its threads;
# - stopped by SIGQUIT at a random moment in the first instants after its add-in is loaded, it
#   does not end with status 0 unless its values are written (a few runs: EARLY);
# - a stopped run ends within a minute: one that does not is waiting for what never comes;
# - ended by a file-size limit while it writes to a link that leads to no file yet, it leaves no
#   file through the link.
# Run as: check_stopped_output.sh WORK ROWS RUNS EARLY PROGRAM [RUNNER...], with WORK a folder of
# the test's own, ROWS the rows of the workbook, RUNS the stops per signal, EARLY the stops just
# after the add-in is loaded, and the command that runs the program (for a Windows program, Wine)
# before it.
set -u
# Jobs of their own, which take SIGINT: a shell without job control has its jobs ignore it.
set -m
work=$1 rows=$2 runs=$3 early=$4 program=$5
shift 5
runner=("$@")

source "$(dirname "$0")/../support/failures.sh"

# A pause of some seconds without starting a program: a read from a pipe that no one writes.
exec {idle}<> <(:)
pause() { read -r -t "$1" -u "$idle" || true; }

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# Plain values, rows of a long text: a large output for little calculation. Written as read, so
# the values are the book.
printf -v text '%01000d' 0
for ((row = 0; row < rows; row++)); do echo "$row,t$text"; done > book.csv
echo "the values of yesterday" > former.csv
# A workbook that takes a while to calculate and says so at once: its first cell ends in an error
# value, which is reported as soon as it is calculated, and many formula cells follow.
{
    echo '"=DiffMX(37287, 37346, 100)"'
    for ((row = 0; row < 20000; row++)); do echo '"=IRRT({36526,36891,37257,37622},{-100,30,40,50})"'; done
} > slow.csv

drafts() { compgen -G '.cv*'; }

# Under Wine the system lets go of what a stopped program held a moment after it ends.
awaitNoDraft()
{
    for ((wait = 0; wait < 200; wait++)); do
        drafts > /dev/null || return 0
        pause 0.05
    done
}

# Starts a run writing out.csv over the former values; its process is $running.
start()
{
    cp former.csv out.csv
    "${runner[@]}" "$program" run -q book.csv -o out.csv 2> err.txt &
    running=$!
}

# What a run ended with status $2 left: out.csv whole, old or new, and no draft with anything in
# it. A stop in the instant a draft is made, before the system is told to remove it, leaves it
# empty.
check()
{
    local label=$1 status=$2
    awaitNoDraft
    local draft
    for draft in $(drafts); do
        if [ -s "$draft" ]; then
            fail "$label: a draft is left: $draft, $(wc -c < "$draft") bytes"
        else
            echo "$label: an empty draft is left: $draft"
        fi
        rm -f "$draft"
    done
    if cmp -s out.csv book.csv; then
        written=$((written + 1))
    elif cmp -s out.csv former.csv; then
        kept=$((kept + 1))
        [ "$status" -ne 0 ] || fail "$label: status 0 while the values were not written"
    else
        fail "$label: out.csv is neither the former file nor the new one: $(wc -c out.csv 2>&1)"
    fi
}

# Waits for the run $running to end, as a stop ends it at once; one still going a minute after it
# was stopped waits for what never comes (a lock of a thread the stop ended), fails the check and
# is ended from outside. Returns the run's status.
awaitEnd()
{
    local label=$1 tick
    for ((tick = 0; tick < 600; tick++)); do
        kill -0 "$running" 2> /dev/null || break
        pause 0.1
    done
    if kill -0 "$running" 2> /dev/null; then
        fail "$label: the run has not ended a minute after it was stopped"
        kill -s KILL "$running"
    fi
    wait "$running"
}

# The moment from here on in microseconds.
now() { echo "${EPOCHREALTIME/./}"; }

# How long, in milliseconds, the draft of an unstopped run lives, from when it is seen to when it
# is in OUT.csv's place: the shortest of three runs, since a busy machine makes some longer.
draftLife=
for ((run = 0; run < 3; run++)); do
    start
    while kill -0 "$running" 2> /dev/null && ! drafts > /dev/null; do pause 0.001; done
    appeared=$(now)
    while kill -0 "$running" 2> /dev/null && drafts > /dev/null; do pause 0.001; done
    life=$((($(now) - appeared) / 1000))
    wait "$running"
    [ -n "$draftLife" ] && [ "$draftLife" -le "$life" ] || draftLife=$life
done
[ "$draftLife" -gt 0 ] || draftLife=1
echo "an unstopped run's draft lives ${draftLife} ms"

for signal in INT TERM KILL QUIT; do
    cp former.csv out.csv
    "${runner[@]}" "$program" run slow.csv -o out.csv 2> err.txt &
    running=$!
    while kill -0 "$running" 2> /dev/null && ! grep -q "A1: #NUM!" err.txt; do pause 0.01; done
    kill -s "$signal" "$running"
    awaitEnd "SIG$signal while calculating"
    status=$?
    awaitNoDraft
    [ "$status" -ne 0 ] || fail "SIG$signal while calculating: status 0"
    cmp -s out.csv former.csv || fail "SIG$signal while calculating: out.csv is not the former file"
    # SIGQUIT is taken as Ctrl+C: it ends no thread of the program, whose end the program would
    # report, and which could hold a lock of Wine's that the others then wait for.
    if grep -q "thread was ended" err.txt; then fail "SIG$signal while calculating: $(grep "thread was ended" err.txt)"; fi

    written=0 kept=0

    for ((run = 0; run < runs; run++)); do
        start
        while kill -0 "$running" 2> /dev/null && ! drafts > /dev/null; do pause 0.001; done
        after=$((RANDOM % (draftLife + 1)))
        printf -v delay '%d.%03d' $((after / 1000)) $((after % 1000))
        pause "$delay"
        kill -s "$signal" "$running" 2> /dev/null
        awaitEnd "SIG$signal ${delay}s after the draft appeared"
        check "SIG$signal ${delay}s after the draft appeared" $?
    done
    echo "SIG$signal: $runs stops; $kept landed before the values were in place (the former kept), $written after"
    [ $((4 * kept)) -ge "$runs" ] || fail "SIG$signal: only $kept of $runs stops landed before the values were in place"
done

# SIGQUIT in the first instants after the add-in is loaded (the program's own handlers are in place
# long before): a run it ends does not end with status 0. Before the program's code runs, Wine's
# own handler ends it with status 0 (docs/output.md), which no check of the program can change.
addinLoaded()
{
    local maps
    read -r -d '' maps < "/proc/$running/maps" 2> /dev/null
    [[ $maps == *CorvalLb* ]]
}
written=0 kept=0
for ((run = 0; run < early; run++)); do
    start
    while kill -0 "$running" 2> /dev/null && ! addinLoaded; do pause 0.001; done
    printf -v delay '0.%03d' $((RANDOM % 30))
    pause "$delay"
    kill -s QUIT "$running" 2> /dev/null
    awaitEnd "SIGQUIT ${delay}s after the add-in was loaded"
    check "SIGQUIT ${delay}s after the add-in was loaded" $?
done
echo "SIGQUIT once the add-in is loaded: $early stops; $kept landed before the values were in place, $written after"

# A link to a file not there yet, the run ended by the system at a file-size limit (SIGXFSZ)
# while its draft is written: nothing is made through the link.
ln -s new.csv link.csv
(ulimit -f 16 && exec "${runner[@]}" "$program" run -q book.csv -o link.csv 2> err.txt)
status=$?
awaitNoDraft
[ "$status" -ne 0 ] || fail "past the file-size limit: status 0"
[ ! -e new.csv ] || fail "past the file-size limit: a file made through the link is left ($(wc -c < new.csv) bytes)"
[ -L link.csv ] || fail "past the file-size limit: the link is gone"
if drafts > /dev/null; then fail "past the file-size limit: drafts left: $(drafts | tr '\n' ' ')"; fi

"${runner[@]}" "$program" run -q book.csv -o link.csv 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "through the link: status $status: $(cat err.txt)"
cmp -s new.csv book.csv || fail "through the link: the file it leads to does not hold the values"
[ -L link.csv ] || fail "through the link: the link is gone"

finish "$work"
