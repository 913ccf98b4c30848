# What the shell checks of the tests share, sourced by each: a failure is said and counted, and
# at the end the check leaves its work folder for a look where any failed, and fails.
failures=0
fail()
{
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Ends the check: removes the folder WORK where nothing failed, and returns whether nothing did.
finish()
{
    cd / && [ "$failures" -ne 0 ] || rm -rf "$1"
    [ "$failures" -eq 0 ]
}
