#!/usr/bin/env bash
# Regenerates the simulator's screenshot gallery (docs/screenshots/, shown by
# docs/simulator.md): each picture from a new demo root, driven by --keys,
# under the offscreen platform.
#
#   scripts/screenshots.sh [--sim PROGRAM] [--out DIR] [--lang CODE | --all-languages]
#                          [-- SIMULATOR OPTIONS...]
#
# --sim: the phonebook-sim to run (default: set up and build it here);
# --out: the folder for the pictures (default: docs/screenshots);
# --lang: the phone's language (default English); its pictures go into
#   the subfolder CODE of the folder;
# --all-languages: English, then each language with a catalogue in
#   translations/, each into its subfolder;
# options after "--" go to every run of the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."

sim=""
out=docs/screenshots
languages=(en)
common=()
while [ $# -gt 0 ]; do
    case "$1" in
        --sim) sim=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        --lang) languages=("$2"); shift 2 ;;
        --all-languages)
            languages=(en)
            for catalogue in translations/phonebook_*.ts; do
                code=${catalogue#translations/phonebook_}
                languages+=("${code%.ts}")
            done
            shift ;;
        --) shift; common=("$@"); break ;;
        *) echo "screenshots.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
if [ -z "$sim" ]; then
    scripts/install-deps.sh
    sim="$(pwd)/$(scripts/build.sh | tail -n 1)/sim/phonebook-sim"
fi

export QT_QPA_PLATFORM=offscreen
export PHONE_SOUND_PLAYER=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME STEPS [OPTIONS...]: one picture, NAME.png, in the language.
shot() {
    local name=$1 steps=$2
    shift 2
    "$sim" --root "$work/$language/$name" --lang "$language" --keys "$steps" --screenshot "$dir/$name.png" "$@" \
        ${common[@]+"${common[@]}"} >/dev/null
}

# Places on the screen of the phone book's and the remote book's buttons.
account=tap:710,355
options=tap:710,410
hotkey=tap:710,410
delete=tap:710,137
groups=tap:710,247

for language in "${languages[@]}"; do
    dir=$out
    [ "$language" = en ] || dir=$out/$language
    mkdir -p "$dir"
    shot home "F4"
    shot phonebook ""
    shot search "2 6 wait:1100"
    shot editor "Down Down Return"
    shot account "$account"
    shot group-manager "$options $groups"
    shot confirmation "$options $delete"
    shot call "F2 wait:2500"
    shot incoming "" --incoming 2004
    shot call-history "F2 F4 F7 F1 Escape F7 F4 F8"
    shot remote-menu "" --open-remote
    shot remote-directory "Return" --open-remote
    shot remote-next-page "Return $hotkey Down Down Return" --open-remote
    shot remote-search "# type:ada Return" --open-remote
    echo "$(ls "$dir"/*.png | wc -l) pictures in $dir"
done
