#!/bin/sh
# Builds the Debian package from the build folder $1, unpacks it into a scratch root and runs the
# installed command-line tool from there; validates the desktop entry and the AppStream file.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6core6 libqt6widgets6 libqt6help6 libqt6network6 libsqlcipher libssl3 qt6-qpa-plugins; do
  case "$depends" in *"$library"*) ;; *) echo "missing dependency $library"; exit 1 ;; esac
done

dpkg -x "$deb" "$scratch/root"
root=$scratch/root
for file in usr/lib/gx-orn/gx-orn usr/lib/gx-orn/TavData.sdb "usr/lib/gx-orn/Guide méthodologique.qhc" \
  "usr/lib/gx-orn/Guide méthodologique.qch" usr/share/mime/packages/ca.nordavel.gxorn.xml \
  usr/share/icons/hicolor/scalable/apps/ca.nordavel.gxorn.svg; do
  [ -f "$root/$file" ] || { echo "missing $file"; exit 1; }
done

# The tool finds its catalogue beside itself, through the link on the PATH.
env -u GX_TAVDATA_PATH -u GX_REFERENCE_DB_PASSWORD "$root/usr/bin/gx-orn-cli" info >"$scratch/info.txt"
cat "$scratch/info.txt"
grep -q "^Programmes : 3" "$scratch/info.txt"

desktop-file-validate "$root/usr/share/applications/ca.nordavel.gxorn.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/ca.nordavel.gxorn.metainfo.xml"
echo "package ok: $(basename "$deb")"
