#!/usr/bin/env bash
# Makes the two Debian packages of the built tree, k9r and k9r-setup, unpacks
# them into a scratch root and uses the programs there as a user would: k9r
# alone first, as it is installed without the window, then both. They must
# run, find their shipped files in usr/share/k9r-setup, keep what they write
# in the user's folders and never write under usr/, not even when run as
# root. k9r must neither link nor depend on Qt; lintian must find no error
# in either package.
#
# usage: InstalledPackageTest.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs a command, failing with its output when it fails.
run() {
  local status=0
  "$@" >"$scratch/out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { tail -n 30 "$scratch/out" >&2; fail "$* exited with $status"; }
}
expect_output() {
  grep -qF -- "$1" "$scratch/out" || { tail -n 30 "$scratch/out" >&2; fail "expected $1 in the output"; }
}

run cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/package"
cli_deb=$(ls "$scratch"/package/k9r_"$version"_*.deb) || fail "cpack made no k9r_$version package"
window_deb=$(ls "$scratch"/package/k9r-setup_"$version"_*.deb) || fail "cpack made no k9r-setup_$version package"

# k9r needs no Qt; it recommends the window's package for print and report,
# which depends on this very k9r.
field() { dpkg-deb --field "$1" "$2"; }
depends=$(field "$cli_deb" Depends)
[ -n "$depends" ] || fail "k9r has no Depends"
! grep -qi qt <<<"$depends" || fail "k9r depends on Qt: $depends"
[ "$(field "$cli_deb" Recommends)" = k9r-setup ] || fail "k9r does not recommend k9r-setup"
window_depends=$(field "$window_deb" Depends)
[[ $window_depends == *"k9r (= $version)"* && $window_depends == *libqt6widgets6* ]] ||
  fail "k9r-setup depends on: $window_depends"

# Which package holds what.
dpkg-deb --contents "$cli_deb" >"$scratch/k9r.contents"
dpkg-deb --contents "$window_deb" >"$scratch/k9r-setup.contents"
holds() {
  grep -q " \./usr/$2\$" "$scratch/$1.contents" || fail "$1 holds no usr/$2"
}
for file in bin/k9r bin/k9r-unit-sim share/k9r-setup/ENG.ini share/k9r-setup/CHT.ini \
  share/k9r-setup/k9r-passwords.template.txt share/bash-completion/completions/k9r \
  share/man/man1/k9r.1.gz share/man/man1/k9r-unit-sim.1.gz share/doc/k9r/copyright; do
  holds k9r "$file"
done
for file in bin/k9r-setup libexec/k9r-setup/k9r-print share/applications/io.k9r.K9rSetup.desktop \
  share/icons/hicolor/48x48/apps/io.k9r.K9rSetup.png share/metainfo/io.k9r.K9rSetup.metainfo.xml \
  share/man/man1/k9r-setup.1.gz share/doc/k9r-setup/copyright; do
  holds k9r-setup "$file"
done

root=$scratch/root
run dpkg-deb -x "$cli_deb" "$root"
usr=$root/usr
! ldd "$usr/bin/k9r" | grep -i qt || fail "the installed k9r links Qt"
list_usr() { (cd "$usr" && find . -printf '%p %s %m %T@\n' | sort); }
usr_unchanged_since() {
  list_usr >"$scratch/usr-now"
  diff "$1" "$scratch/usr-now" >&2 || fail "the programs changed files under usr/"
}
list_usr >"$scratch/usr-cli"

export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
unset K9R_DATA_DIR
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
cd "$HOME"

prints_version() {
  run "$usr/bin/$1" --version
  [ "$(cat "$scratch/out")" = "$1 $version" ] || fail "$1 --version printed: $(cat "$scratch/out")"
}
prints_version k9r
prints_version k9r-unit-sim
run "$usr/bin/k9r-unit-sim" --help
expect_output "usage: k9r-unit-sim"

# A read of the demo unit keeps its memory in the user's data folder.
run "$usr/bin/k9r" read --demo
expect_output "serial number: 24000123"
expect_output "1080: 33 55"
[ -f "$XDG_DATA_HOME/k9r-setup/demo-unit.txt" ] || fail "the demo unit's memory is not in the user's data folder"

# The shipped Traditional Chinese language file names the demo unit's settings.
run "$usr/bin/k9r" show --demo --lang "$usr/share/k9r-setup/CHT.ini"
expect_output "序號: 24000123"

# Start-up applies the shipped ENG.ini (its list entries go beyond the
# built-in ones), and a port chosen goes into the user's settings folder.
printf 'startup\nselect COM_PORT_SETUP 2\ndump\n' >"$scratch/script"
run "$usr/bin/k9r" script "$scratch/script"
expect_output '"Group-Interlock"'
[ "$(tr -d '\r' <"$XDG_CONFIG_HOME/k9r-setup/setupCOM.txt")" = 3 ] || fail "setupCOM.txt is not in ~/.config/k9r-setup"

# Without the window's package, print and report say what they need.
for command in print report; do
  status=0
  "$usr/bin/k9r" "$command" --demo --pdf "$HOME/demo.pdf" >"$scratch/out" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "k9r $command succeeded without its helper"
  expect_output "k9r $command needs the package k9r-setup"
done
usr_unchanged_since "$scratch/usr-cli"

run dpkg-deb -x "$window_deb" "$root"
list_usr >"$scratch/usr-both"
prints_version k9r-setup
# k9r print finds its helper in usr/libexec/k9r-setup.
run "$usr/bin/k9r" print --demo --pdf "$HOME/demo.pdf"
[ -s "$HOME/demo.pdf" ] || fail "k9r print --demo wrote no PDF"
# So does k9r report, in the installed Chinese.
run "$usr/bin/k9r" report --demo --pdf "$HOME/report.pdf" --lang "$usr/share/k9r-setup/CHT.ini"
run pdftotext "$HOME/report.pdf" "$scratch/report.txt"
grep -q '設定報告' "$scratch/report.txt" || fail "k9r report --demo wrote no Chinese report"

for page in "$usr"/share/man/man1/*.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$scratch/out" || fail "man cannot show $page"
  [ ! -s "$scratch/out" ] || { cat "$scratch/out" >&2; fail "man warns about $page"; }
done
run desktop-file-validate "$usr/share/applications/io.k9r.K9rSetup.desktop"
grep -qx 'StartupWMClass=K9R_SETUP' "$usr/share/applications/io.k9r.K9rSetup.desktop" ||
  fail "the desktop entry names no StartupWMClass"

# The icon at each size menus and docks ask for, drawn from the SVG.
for size in 16 22 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/io.k9r.K9rSetup.png
  [ -f "$icon" ] || fail "no $size px icon"
  # The PNG header's width and height.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "$icon is not $size x $size"
done

# The bash completion offers the commands, a command's options, the ports
# and the setup files.
completion=$usr/share/bash-completion/completions/k9r
complete_k9r() {
  bash -c 'source /usr/share/bash-completion/bash_completion
    source "$0"
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _k9r k9r "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@" >"$scratch/out"
}
complete_k9r k9r sh
expect_output show
complete_k9r k9r read --d
expect_output --demo
complete_k9r k9r link ""
expect_output ports
touch "$HOME/crane.K9S" "$HOME/notes.txt"
complete_k9r k9r show ""
expect_output crane.K9S
! grep -q notes.txt "$scratch/out" || fail "the completion of a setup file offers notes.txt"
complete_k9r k9r read --port /dev/tty
[ ! -e /dev/ttyS0 ] || expect_output /dev/ttyS0
run appstreamcli validate --no-net "$usr/share/metainfo/io.k9r.K9rSetup.metainfo.xml"

usr_unchanged_since "$scratch/usr-both"

# Exits non-zero on an error tag (warnings are shown, not failed on) or
# when lintian itself fails.
run lintian --tag-display-limit 0 --fail-on error "$cli_deb" "$window_deb"
grep -v 'root privileges' "$scratch/out" >&2 || true
echo "packages $(basename "$cli_deb") ($(stat -c %s "$cli_deb") bytes) and $(basename "$window_deb")" \
  "($(stat -c %s "$window_deb") bytes): installed programs work and lintian finds no error"
