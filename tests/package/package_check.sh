#!/usr/bin/env bash
# package_check.sh tree|deb BUILD_DIR SOURCE_DIR
#   tree: cmake --install into a folder; every file where a desktop looks for it, the metainfo and
#         the desktop entry valid, and the installed game playing from its own share/wildwend.
#   deb:  cpack -G DEB, lintian with no errors; as root also installed, started from the app
#         menu's entry under Xvfb, and removed leaving nothing behind.
set -euo pipefail
check=$1 build=$2 source=$3
id=com.quillmere.wildwend
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_check $check: $*" >&2; exit 1; }

# A short first run: the tutorial's first step is there to be seen.
cat >"$work/first.txt" <<'SCRIPT'
frame 30
expect wallet 500
SCRIPT

if [ "$check" = tree ]; then
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  for f in bin/wildwend bin/wildwend-save share/wildwend/scenes/Main.json share/wildwend/catalogue.json \
           share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/doc/wildwend/copyright \
           share/doc/wildwend/NOTICES.md; do
    [ -e "$prefix/$f" ] || fail "cmake --install left out $f"
  done
  for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    # The PNG header's width and height.
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "$icon is not ${size}x${size}"
  done
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not validate"
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
  # The installed game takes its content from beside its bin/, not from the source tree.
  "$prefix/bin/wildwend" --help | grep -qF "$prefix/share/wildwend" || fail "the installed game does not use $prefix/share/wildwend"
  "$prefix/bin/wildwend" --headless --now 2026-01-01T10:00:00 --script "$work/first.txt" || fail "the installed game does not play"
  # The game built in the tree still plays from the source tree's content.
  "$build/app/wildwend" --help | grep -qF "$source/content" || fail "the built game no longer uses the source tree's content"
  exit 0
fi

[ "$check" = deb ] || fail "unknown check"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/wildwend_*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian finds errors in $deb"
[ "$(id -u)" -eq 0 ] || { echo "package_check deb: not root, so the package was not installed"; exit 77; }

# Installing changes the machine: one test run at a time, and apt's own lock waited for.
exec 9>/tmp/wildwend-package-test.lock
flock 9
dpkg-query -W -f='${Status}' wildwend 2>/dev/null | grep -q 'install ok installed' &&
  fail "a wildwend package is installed already; not touching it"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300)
"${apt[@]}" install "$deb" >/dev/null || fail "apt-get install $deb failed"
removed=no
remove() { [ $removed = yes ] || "${apt[@]}" purge wildwend >/dev/null; removed=yes; }
trap 'remove; rm -rf "$work"' EXIT

entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "the package has no $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "$entry has no Exec"
command -v "${exec_line%% *}" >/dev/null || fail "the app menu's $exec_line is not on the PATH"
/usr/bin/wildwend --help | grep -qF /usr/share/wildwend || fail "the installed game does not use /usr/share/wildwend"
# The app menu starts exactly what the entry says; --screenshot ends it after a few frames.
HOME="$work/home" xvfb-run -a $exec_line --data-dir "$work/data" --screenshot "$work/shot.png" --frames 20 \
  || fail "the game did not start from $entry"
[ "$(head -c 4 "$work/shot.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "no picture from the started game"

remove
for f in /usr/bin/wildwend /usr/bin/wildwend-save /usr/share/wildwend "$entry" /usr/share/doc/wildwend; do
  [ ! -e "$f" ] || fail "removing the package left $f"
done
