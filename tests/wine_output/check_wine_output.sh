#!/usr/bin/env bash
# The output of `corvalle run -o` where Wine runs the Windows program on Linux, checked with
# Linux's own tools: its POSIX permissions by stat, all with umask 022 but one,
# - files of modes 600, 640 and 2775 (the folder owner's, user 1's, where run by root), 644 and
#   664, replaced in a folder all users share (sticky and writable by all), keep their owner,
#   group and mode exactly and hold the new values; so do files named *.exe and *.com, which
#   Wine's server makes executable by their name;
# - a file with an access list is refused (status 1) and kept, its list too;
# - a new file gets 644, and 600 with umask 077, whatever umask Wine's server was started with,
#   also one named *.exe;
# - no draft is open to others at the instant it is made;
# - nothing there becomes writable by all, and no draft is left;
# - run by root, another user's link in the shared folder is not followed, at the output's name,
#   at a folder's on the way, or where root's own link leads, nor one put at a new output's name
#   the instant its draft appears; and another user's file there or in a folder its group shares
#   (sticky and writable by the group) is not replaced;
# - a link to no file yet makes its file as a file made in that file's folder is made (600 by the
#   folder's default access list), also on another file system; a file another program (user 1)
#   makes there the instant the draft appears is replaced as one found there, keeping its owner and
#   mode;
# - a link to /dev/stdout writes the values to standard output, as its name does, appending where
#   it appends;
# - run by root in another user's folder, that user's swap of the folder for a link to a folder only
#   root enters, as the workbook calculates, leads a relative output nowhere: it is written in the
#   folder the run began in, under its new name;
# - run by another user than root (in `all`), that user's 2775 file of a group they are not in is
#   refused and kept, Linux having taken the set-group-ID bit from its successor without an error;
# and a pipe (FIFO) is opened as on Linux, waiting for its reader, which gets the values whole; a
# run stopped as it waits ends with Ctrl+C's status.
# Run as: check_wine_output.sh WORK CHECKS PROGRAM RUNNER..., with WORK a folder of the test's
# own, CHECKS `all`, or `some` for a few runs that still make every Linux call (2775 replaced, a
# new file with umask 077, the access list, another user's link, a link to /dev/stdout, whose walk
# makes each call of the walk), and the command that runs the program (Wine) before it, whose
# last word runs it in the Wine prefix WINEPREFIX.
set -u
work=$1 checks=$2 program=$3
shift 3
runner=("$@")

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/failures.sh"

if ! command -v setfacl > /dev/null; then
    echo "FAILED: setfacl (Debian's package acl) is needed to give a file an access list"
    exit 1
fi
umask 022
rm -rf "$work"
mkdir -p "$work/shared" "$work/grouped"
cd "$work" || exit 1
chmod 1777 shared
chmod 1770 grouped
# The shared folder is user 1's, as /tmp is root's: the files of user 1 there are the folder
# owner's, which root may replace.
[ "$(id -u)" -ne 0 ] || chown 1 shared
printf '1,2\n3,4\n' > book.csv
# Longer to write, for what is planted as its draft appears.
for ((row = 0; row < 3000; row++)); do echo "$row,the values of a larger workbook"; done > large.csv
echo "the values of yesterday" > former.csv

run() { "${runner[@]}" "$program" run -q book.csv -o "$1" 2> err.txt; }

# Another program watching the shared folder looks at each file made there the instant it is
# made: Wine's server makes a file with its own umask, and a draft open to others for an instant
# could be read by them through a descriptor opened then.
cc -o modes_of_new_files "$here/modes_of_new_files.c" || fail "the watcher could not be built"
cc -o plant_at_draft "$here/plant_at_draft.c" || fail "the planter could not be built"
./modes_of_new_files shared > modes.txt &
watcher=$!
for ((wait = 0; wait < 50; wait++)); do
    grep -q watching modes.txt && break
    sleep 0.1
done

# A file of mode $1 (and extension $2, csv by default) replaced: status 0, the new values, and the
# same owner, group and mode.
replaced()
{
    local file=shared/mode-$1.${2:-csv}
    cp former.csv "$file"
    # The owner first: a change of owner takes the set-group-ID bit away.
    [ "$(id -u)" -ne 0 ] || [ "$1" = 644 ] || [ "$1" = 664 ] || chown 1:100 "$file"
    chmod "$1" "$file"
    local before
    before=$(stat -c '%a %u:%g' "$file")
    run "$file"
    local status=$?
    [ "$status" -eq 0 ] || fail "$file: status $status: $(cat err.txt)"
    cmp -s "$file" book.csv || fail "$file does not hold the new values"
    [ "$(stat -c '%a %u:%g' "$file")" = "$before" ] || fail "$file was $before, is $(stat -c '%a %u:%g' "$file")"
}

# A new file made with umask $1 (and extension $3, csv by default): status 0, the new values, mode $2.
made()
{
    local file=shared/new-$1.${3:-csv}
    (umask "$1" && run "$file")
    local status=$?
    [ "$status" -eq 0 ] || fail "$file: status $status: $(cat err.txt)"
    cmp -s "$file" book.csv || fail "$file does not hold the new values"
    [ "$(stat -c '%a' "$file")" = "$2" ] || fail "$file made with umask $1 has mode $(stat -c '%a' "$file"), not $2"
}

# A file with an access list: refused with status 1, kept with its list.
listed()
{
    local file=shared/listed.csv
    cp former.csv "$file"
    chmod 640 "$file"
    setfacl -m u:1:r "$file"
    local before
    before=$(getfacl -cn "$file")
    run "$file"
    local status=$?
    [ "$status" -eq 1 ] || fail "$file with an access list: status $status"
    grep -qF "cannot write $file: its access list cannot be kept" err.txt || fail "$file: $(cat err.txt)"
    cmp -s "$file" former.csv || fail "$file with an access list was not kept"
    [ "$(getfacl -cn "$file")" = "$before" ] || fail "$file lost its access list"
}

# Prints the process started as $1 in the background, or its child, once one of its threads waits
# in Linux's open of a pipe for a program at the other end; false where it ends first, or waits
# there for none within twenty seconds.
waiting_at_pipe()
{
    local tries process task waits
    for ((tries = 0; tries < 200; tries++)); do
        for process in "$1" $(pgrep -P "$1"); do
            for task in /proc/"$process"/task/*; do
                waits=
                read -r waits 2> /dev/null < "$task/wchan"
                [ "$waits" = wait_for_partner ] || continue
                echo "$process"
                return 0
            done
        done
        kill -0 "$1" 2> /dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A pipe is opened to be written as on Linux: the run waits until a program reads it, and that
# program gets the values whole (a pipe opened to be written and closed before the values are
# would tell its reader that all had been written). Stopped while it waits, the run ends as Ctrl+C
# ends it (58): it never ends with status 0 while no program got the values.
piped()
{
    mkfifo pipe unread
    run pipe &
    local writer=$!
    waiting_at_pipe "$writer" > /dev/null || fail "a pipe no program reads yet: the run did not wait: $(cat err.txt)"
    timeout 20 cat pipe > piped.csv
    wait "$writer"
    local status=$?
    [ "$status" -eq 0 ] || fail "a pipe: status $status: $(cat err.txt)"
    cmp -s piped.csv book.csv || fail "a pipe's reader got $(wc -c < piped.csv) bytes, not the values"
    run unread &
    writer=$!
    local waiting
    if waiting=$(waiting_at_pipe "$writer"); then
        kill -INT "$waiting"
    else
        fail "a pipe no program reads: the run did not wait: $(cat err.txt)"
    fi
    wait "$writer"
    status=$?
    [ "$status" -eq 58 ] || fail "a pipe no program reads, the run stopped as it waits: status $status: $(cat err.txt)"
}

# A run refused with status 1 and the words $2 after "cannot write $1: ".
refused()
{
    run "$1"
    local status=$?
    [ "$status" -eq 1 ] || fail "$1: status $status: $(cat err.txt)"
    grep -qF "cannot write $1: $2" err.txt || fail "$1: $(cat err.txt)"
}

# Another user's link in the shared folder, to a file only root may read, is not followed, and
# another user's file there, or in a folder its group shares, is not replaced: whoever runs the
# program, as on Linux. Only root can make them nobody's.
not_followed()
{
    echo "root's alone" > secret.csv
    chmod 600 secret.csv
    ln -s ../secret.csv shared/link.csv
    chown -h nobody shared/link.csv
    refused shared/link.csv "shared/link.csv is a link another user made in a folder all users share (sticky and \
writable by all, as /tmp is), which is not followed"
    [ "$(cat secret.csv)" = "root's alone" ] && [ -L shared/link.csv ] ||
        fail "another user's link, or the file it leads to, was not kept"
}

# Every link on the way is judged by the same rule, as on Linux: root's own link that leads to
# another user's link in the shared folder, and another user's link there to a folder only root
# enters, are not followed, and nothing is made where they lead. After not_followed.
links_on_the_way()
{
    mkdir -p own private
    chmod 700 private
    ln -s ../shared/link.csv own/mine.csv
    refused own/mine.csv "own/../shared/link.csv is a link another user made in a folder all users share (sticky \
and writable by all, as /tmp is), which is not followed"
    ln -s ../private shared/folder
    chown -h nobody shared/folder
    refused shared/folder/out.csv "shared/folder is a link another user made in a folder all users share (sticky \
and writable by all, as /tmp is), which is not followed"
    [ "$(cat secret.csv)" = "root's alone" ] || fail "root's file behind another user's link was written"
    [ -z "$(ls -A private)" ] || fail "files were made where another user's link leads: $(ls -A private)"
}

# Runs the program writing OUTPUT with the planter (plant_at_draft.c) watching FOLDER as user
# USER, to plant what it plants the instant the draft appears there (the second file made there
# whose name starts with .cv; the first is the trial made before calculating, which $nth=1 takes
# instead). Where the run took the name first, what it made there goes and it runs again, up to
# three times: the run's status. The run starts in the folder $from, if set.
planted_at_draft()
{
    local user=$1 folder=$2 output=$3
    shift 3
    local planted=${*: -1} attempt status
    for ((attempt = 0; attempt < 3; attempt++)); do
        setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups ./plant_at_draft "$folder" "${nth:-2}" "$@" \
            > planted.txt 2>&1 &
        local planter=$!
        for ((wait = 0; wait < 50; wait++)); do
            grep -qs watching planted.txt && break
            sleep 0.1
        done
        (cd "${from:-.}" && "${runner[@]}" "$program" run -q "$work/large.csv" -o "$output") 2> err.txt
        status=$?
        kill "$planter" 2> /dev/null
        wait "$planter" 2> /dev/null
        grep -q planted planted.txt && return "$status"
        rm -f "$planted"
    done
    fail "$output: nothing was planted as the draft appeared: $(cat planted.txt)"
    return "$status"
}

# Another user's link put at a new output's name the instant its draft appears, to a file not
# there yet in a folder only root enters: the write starts over, and the link is refused.
planted_link()
{
    planted_at_draft nobody shared shared/planted.csv link ../private/planted.csv shared/planted.csv
    local status=$?
    [ "$status" -eq 1 ] || fail "another user's link planted at the draft: status $status: $(cat err.txt)"
    grep -qF "cannot write shared/planted.csv: shared/planted.csv is a link another user made in a folder all users \
share" err.txt || fail "another user's link planted at the draft: $(cat err.txt)"
    [ ! -e private/planted.csv ] || fail "a file was made where another user's planted link leads"
}

# A link to no file yet: the draft is made beside the file it leads to, which gets what a file made
# in that folder gets (its default access list's 600, where the link's folder would give 644), on
# another file system too; and a file another program (user 1) makes there the instant the draft
# appears is replaced as one found there, keeping its owner and mode.
linked_new_files()
{
    mkdir -p listed late
    setfacl -d -m u::rw,g::-,o::- listed
    ln -s listed/new.csv to-listed.csv
    run to-listed.csv || fail "a link to a new file: status $?: $(cat err.txt)"
    cmp -s listed/new.csv book.csv || fail "a link to a new file: the file it leads to does not hold the values"
    [ "$(stat -c %a listed/new.csv)" = 600 ] || fail "a new file made through a link has mode $(stat -c %a listed/new.csv), \
not the 600 of its folder's default access list"
    [ -L to-listed.csv ] || fail "a link to a new file: the link is gone"
    local elsewhere
    elsewhere=$(mktemp -d /dev/shm/corvalle-wine-output.XXXXXX 2> /dev/null)
    if [ -n "$elsewhere" ] && [ "$(stat -c %d "$elsewhere")" != "$(stat -c %d .)" ]; then
        ln -s "$elsewhere/new.csv" to-elsewhere.csv
        run to-elsewhere.csv || fail "a link to a new file on another file system: status $?: $(cat err.txt)"
        cmp -s "$elsewhere/new.csv" book.csv || fail "a link to a new file on another file system: not written"
    fi
    [ -z "$elsewhere" ] || rm -rf "$elsewhere"
    chmod 777 late
    ln -s target.csv late/out.csv
    planted_at_draft 1 late late/out.csv file late/target.csv
    local status=$?
    [ "$status" -eq 0 ] || fail "a file made at a link's target as the draft appeared: status $status: $(cat err.txt)"
    cmp -s late/target.csv large.csv || fail "a file made at a link's target as the draft appeared was not replaced"
    [ "$(stat -c '%a %u' late/target.csv)" = "600 1" ] ||
        fail "a file made at a link's target as the draft appeared is $(stat -c '%a %u' late/target.csv), not 600 of user 1"
}

# A link to /dev/stdout is the program's standard output, as the name itself is: a file it is
# appended to (>>) is appended to, not replaced.
linked_stdout()
{
    ln -s /dev/stdout stdout.csv
    cp former.csv written.txt
    run stdout.csv >> written.txt || fail "a link to /dev/stdout: status $?: $(cat err.txt)"
    cat former.csv book.csv | cmp -s written.txt - ||
        fail "a link to /dev/stdout: standard output appended to holds $(wc -c < written.txt) bytes"
}

# A relative output is walked from the folder the run began in, held from the start: another user
# who renames that folder (theirs) as the workbook calculates and puts a link at its name, to a
# folder only root enters, leads the values nowhere. They go to the folder under its new name, as
# on Linux.
working_folder_swapped()
{
    mkdir -p theirs/work sealed
    chown 1 theirs theirs/work
    chmod 700 sealed
    echo "root's alone" > sealed/out.csv
    chmod 600 sealed/out.csv
    from=theirs/work nth=1 planted_at_draft 1 theirs/work out.csv swap "$work/sealed" theirs/work
    local status=$?
    [ "$status" -eq 0 ] || fail "a working folder swapped for a link: status $status: $(cat err.txt)"
    [ "$(cat sealed/out.csv)" = "root's alone" ] || fail "root's file where a link at the working folder's name leads was written"
    cmp -s theirs/work-moved/out.csv large.csv || fail "the working folder, moved as the workbook calculated, lacks the values"
}

not_theirs_to_replace()
{
    local folder
    for folder in shared grouped; do
        cp former.csv "$folder/theirs.csv"
        chown nobody "$folder/theirs.csv"
    done
    refused shared/theirs.csv "it is another user's, in a folder all users share (sticky and writable by all, as \
/tmp is), and only they may replace or write it"
    refused grouped/theirs.csv "it is another user's, in a folder its group shares (sticky and writable by the \
group), and only they may replace or write it"
    for folder in shared grouped; do
        cmp -s "$folder/theirs.csv" former.csv || fail "another user's $folder/theirs.csv was not kept"
    done
}

# As another user than root (nobody), with a Wine prefix of that user's own, made here: Linux
# takes a set-group-ID bit away without an error where the file's owner is not in its group, so
# the mode handed on is read back, and that user's own 2775 file of such a group, root, in a
# folder whose files take that group, is refused and kept. Only root can run it.
set_group_id_lost()
{
    local home
    home=$(mktemp -d /tmp/corvalle-wine-output.XXXXXX) || return
    chmod 755 "$home"
    cp "$(dirname "$program")"/{corvalle.exe,XLCALL32.dll,CorvalLb.xll} book.csv "$home"
    mkdir "$home/user" "$home/grouped"
    chown nobody:nogroup "$home/user"
    chown nobody:root "$home/grouped"
    chmod 2775 "$home/grouped"
    cp former.csv "$home/grouped/out.csv"
    chown nobody:root "$home/grouped/out.csv"
    chmod 2775 "$home/grouped/out.csv"
    (cd "$home" && setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home/user" \
        WINEPREFIX="$home/user/wine" "${runner[-1]}" ./corvalle.exe run -q book.csv -o grouped/out.csv) 2> err.txt
    local status=$?
    [ "$status" -eq 1 ] || fail "nobody's 2775 file of root's group: status $status: $(cat err.txt)"
    grep -qF "cannot write grouped/out.csv: its permissions cannot be kept: Linux gave the new file the mode 0775, not 2775" \
        err.txt || fail "nobody's 2775 file of root's group: $(cat err.txt)"
    cmp -s "$home/grouped/out.csv" former.csv || fail "nobody's 2775 file of root's group was not kept"
    [ "$(stat -c '%a %U:%G' "$home/grouped/out.csv")" = "2775 nobody:root" ] ||
        fail "nobody's 2775 file of root's group is $(stat -c '%a %U:%G' "$home/grouped/out.csv")"
    drafts=$(compgen -G "$home/grouped/.cv*")
    [ -z "$drafts" ] || fail "drafts left: $drafts"
    rm -rf "$home"
}

if [ "$checks" = all ]; then
    for mode in 600 640 644 664 2775; do replaced "$mode"; done
    # Wine's server gives a file renamed to such a name execute permission where it may be read.
    replaced 644 exe
    replaced 600 com
    made 022 644 exe
    piped
    [ "$(id -u)" -ne 0 ] || set_group_id_lost
    [ "$(id -u)" -ne 0 ] || not_theirs_to_replace
else
    replaced 2775
fi
listed
linked_stdout
[ "$(id -u)" -ne 0 ] || not_followed
if [ "$checks" = all ] && [ "$(id -u)" -eq 0 ]; then
    links_on_the_way
    planted_link
    linked_new_files
    working_folder_swapped
fi
# Last: Wine's server, started with umask 022 by a run before unless it was running already, makes
# every file with its own umask.
made 077 600

kill "$watcher"
wait "$watcher" 2> /dev/null
while read -r made mode; do
    [[ $made == .cv* && $mode != gone ]] || continue
    (( 8#$mode & 8#077 )) && fail "the draft $made was made with mode $mode, open to others"
done < modes.txt
grep -q '^\.cv' modes.txt || fail "the watcher saw no draft made: $(cat modes.txt)"

widened=$(find shared -mindepth 1 ! -type l -perm -o+w)
[ -z "$widened" ] || fail "writable by all: $widened"
drafts=$(compgen -G 'shared/.cv*')
[ -z "$drafts" ] || fail "drafts left: $drafts"

finish "$work"
