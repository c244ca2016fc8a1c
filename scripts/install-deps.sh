#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the simulator need;
# only the missing ones, through sudo when not run as root. With --fuzz it
# adds clang and its libFuzzer and sanitizer runtimes (scripts/fuzz.sh),
# with --bench valgrind, whose callgrind counts the benchmarks'
# instructions (scripts/bench.sh).
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools
    libpugixml-dev libcurl4-openssl-dev zlib1g-dev libldap-dev libbenchmark-dev
    xvfb xauth fonts-dejavu-core
    # The simulator gives fontconfig its own configuration (sim/SimFonts.cpp).
    libfontconfig-dev
    # The phone's Chinese letters (DejaVu has none).
    fonts-droid-fallback
    # The directory server of the LDAP tests and scripts/demo-ldap.sh, and
    # the tool that makes its test certificate.
    slapd ldap-utils openssl
)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "--bench" ]; then
    packages+=(valgrind)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
