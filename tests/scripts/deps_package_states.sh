#!/usr/bin/env bash
# scripts/deps.sh asks the package manager only for packages whose files are
# not in place: a package waiting for its triggers counts as present.
set -u
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# dpkg-query answers every package asked for (after -W and the format) with
# the state in $STATE, and nothing when it is empty (an unknown package);
# apt-get and sudo only record that they were called.
cat > "$scratch/bin/dpkg-query" <<'FAKE'
#!/bin/sh
shift 2
for package in "$@"; do
  [ -n "$STATE" ] && printf '%s %s\n' "$package" "$STATE"
done
exit 0
FAKE
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho %s >> "%s/calls"\n' "$tool" "$scratch" > "$scratch/bin/$tool"
done
chmod +x "$scratch/bin/"*

status=0
for case in "install ok installed:no" "install ok triggers-pending:no" "install ok triggers-awaited:no" \
            "deinstall ok config-files:yes" "install ok half-installed:yes" ":yes"; do
  state=${case%:*}
  expected=${case##*:}
  rm -f "$scratch/calls"
  rm -rf "$scratch/build"
  BUILD_DIR="$scratch/build" STATE=$state PATH="$scratch/bin:$PATH" "$root/scripts/deps.sh" >/dev/null 2>&1
  called=no
  grep -q apt-get "$scratch/calls" 2>/dev/null && called=yes
  if [ "$called" != "$expected" ]; then
    echo "state '$state': package manager called: $called, expected: $expected"
    status=1
  fi
done
exit $status
