# Sourced by the smoke tests: copies the program under test into a scratch
# program folder of its own, with the IMG folder the program keeps its
# settings in, so a test never reads or writes the build's own settings file.
# Sets $program to the copy and $scratch_folder to the folder; the folder is
# removed when the test ends.
scratch_folder=$(mktemp -d)
trap 'rm -rf "$scratch_folder"' EXIT
mkdir -p "$scratch_folder/IMG"
cp "$program" "$scratch_folder/"
program="$scratch_folder/$(basename "$program")"
