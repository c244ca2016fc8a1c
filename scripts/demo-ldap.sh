#!/usr/bin/env bash
# Starts a throwaway LDAP directory server for the simulator: Debian's slapd
# on 127.0.0.1, with its configuration and database in a temporary folder,
# holding the demo directory's people. Prints the --remote-url to give the
# simulator, then runs until Ctrl-C, which stops the server and removes the
# folder. Usage: scripts/demo-ldap.sh [PORT]   (default 3890)
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-3890}
base="dc=example,dc=org"
slapd=/usr/sbin/slapd
slapadd=/usr/sbin/slapadd

scripts/install-deps.sh
dir=$(scripts/build.sh | tail -n 1)

work=$(mktemp -d "${TMPDIR:-/tmp}/phonebook-ldap.XXXXXX")
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir "$work/db"
cat > "$work/slapd.conf" <<EOF
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
pidfile $work/slapd.pid
modulepath /usr/lib/ldap
moduleload back_mdb
database mdb
maxsize 33554432
suffix "$base"
rootdn "cn=admin,$base"
directory $work/db
access to * by * read
EOF
{
    printf 'dn: %s\nobjectClass: dcObject\nobjectClass: organization\ndc: example\no: Example\n\n' "$base"
    printf 'dn: ou=people,%s\nobjectClass: organizationalUnit\nou: people\n\n' "$base"
    "$dir/sim/phonebook-sim" --demo-ldif "$base"
} > "$work/people.ldif"
"$slapadd" -q -f "$work/slapd.conf" -l "$work/people.ldif"

# -d 0 keeps slapd in the foreground, as this script's child.
"$slapd" -f "$work/slapd.conf" -h "ldap://127.0.0.1:$port/" -d 0 > "$work/slapd.log" 2>&1 &
pid=$!
for _ in $(seq 50); do
    if ldapsearch -x -LLL -H "ldap://127.0.0.1:$port/" -b "$base" -s base dn > /dev/null 2>&1; then
        break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "slapd did not start (port $port taken?):" >&2
        cat "$work/slapd.log" >&2
        exit 1
    fi
    sleep 0.2
done

url="ldap://127.0.0.1:$port/ou=people,$base??one?(cn=*#SEARCH*)"
echo "Demo directory on ldap://127.0.0.1:$port/ ($(grep -c '^dn: uid=' "$work/people.ldif") people under ou=people,$base)."
echo "Remote URL:"
echo "  $url"
echo "Start the simulator with it, in another shell:"
echo "  scripts/sim.sh --remote-url '$url'"
echo "Ctrl-C stops the directory server."
wait "$pid"
