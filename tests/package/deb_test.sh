#!/bin/sh
# Builds the Debian package from the build folder $1 and checks it as a packager would: lintian
# without an error or a warning, the dependencies computed from the programs plus those loaded at
# run time, the declared Installed-Size against what the package really installs, the documentation
# Debian wants (copyright, changelog, manual pages of both programs in French and English); then
# unpacks it into a scratch root, runs the installed command-line tool from there and validates the
# desktop entry and the AppStream file.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)

echo "== lintian"
# Errors and warnings fail; the informational tags are shown, and those of a program built without
# Debian's hardening flags fail too.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" || status=$?
cat "$scratch/lintian.txt"
[ "$status" -eq 0 ] || exit "$status"
if grep -E "hardening-no-(bindnow|fortify-functions|relro|pie|stackprotector)" "$scratch/lintian.txt"; then
  echo "a program is built without the hardening flags"; exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6core6 libqt6widgets6 libqt6help6 libqt6network6 libqt6svg6 libsqlcipher libssl3 \
  qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n xdg-utils; do
  case "$depends" in *"$library"*) ;; *) echo "missing dependency $library"; exit 1 ;; esac
done

dpkg -x "$deb" "$scratch/root"
root=$scratch/root
# Both programs: position-independent, relocations read-only and bound at start, stack protector.
for program in gx-orn gx-orn-cli; do
  elf=$root/usr/lib/gx-orn/$program
  readelf -h "$elf" | grep -q "Type:.*DYN" || { echo "$program is not position-independent"; exit 1; }
  readelf -lW "$elf" | grep -q GNU_RELRO || { echo "$program has no RELRO segment"; exit 1; }
  readelf -dW "$elf" | grep -Eq "BIND_NOW|FLAGS.*NOW" || { echo "$program binds lazily"; exit 1; }
  readelf -sW --dyn-syms "$elf" | grep -q __stack_chk_fail || { echo "$program has no stack protector"; exit 1; }
done
for file in usr/lib/gx-orn/gx-orn usr/lib/gx-orn/TavData.sdb "usr/lib/gx-orn/Guide méthodologique.qhc" \
  "usr/lib/gx-orn/Guide méthodologique.qch" usr/share/mime/packages/ca.nordavel.gxorn.xml \
  usr/share/icons/hicolor/scalable/apps/ca.nordavel.gxorn.svg \
  usr/share/doc/gx-orn/copyright usr/share/doc/gx-orn/changelog.gz \
  usr/share/man/man1/gx-orn.1.gz usr/share/man/fr/man1/gx-orn.1.gz \
  usr/share/man/man1/gx-orn-cli.1.gz usr/share/man/fr/man1/gx-orn-cli.1.gz \
  usr/share/gx-orn/screenshots/guide-etape1.png; do
  [ -f "$root/$file" ] || { echo "missing $file"; exit 1; }
done

# Installed-Size is what dpkg reports before installing: what the files take, each rounded up to a
# KiB, plus at most a block per folder (cpack counts 4 KiB a folder; dpkg's own estimate 1 KiB). A
# file counted twice (a link at its target's size) goes past that.
declared=$(dpkg-deb -f "$deb" Installed-Size)
files=$(find "$root" -type f | wc -l)
folders=$(find "$root" -mindepth 1 -type d | wc -l)
actual=$(find "$root" -type f -printf '%s\n' | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
echo "Installed-Size: $declared KiB declared, $actual KiB in $files files and $folders folders"
if [ "$declared" -lt "$actual" ] || [ "$declared" -gt $((actual + 4 * folders + files)) ]; then
  echo "Installed-Size $declared KiB does not match the $actual KiB installed"; exit 1
fi

# The tool finds its catalogue beside itself, through the link on the PATH.
env -u GX_TAVDATA_PATH -u GX_REFERENCE_DB_PASSWORD "$root/usr/bin/gx-orn-cli" info >"$scratch/info.txt"
cat "$scratch/info.txt"
grep -q "^Programmes : 3" "$scratch/info.txt"
# The window program answers --version without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/gx-orn" --version | grep -q "^gx-orn (Gx-Orn) "

desktop-file-validate "$root/usr/share/applications/ca.nordavel.gxorn.desktop"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/ca.nordavel.gxorn.metainfo.xml"
echo "package ok: $(basename "$deb")"
