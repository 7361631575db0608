# Builds the Debian package from an already built tree and checks it: every file is in it, the unpacked programs
# answer --version, and the desktop entry and AppStream metadata pass their validators.

packaged_files=(
  usr/bin/rsadesk usr/bin/rsadesk-cli usr/share/rsadesk/Helpik.txt
  usr/share/applications/rsadesk.desktop usr/share/icons/hicolor/scalable/apps/rsadesk.svg
  usr/share/man/man1/rsadesk.1.gz usr/share/man/man1/rsadesk-cli.1.gz
  usr/share/metainfo/org.example.rsadesk.metainfo.xml
  usr/share/doc/rsadesk/copyright usr/share/doc/rsadesk/changelog.gz
)

check_package() (
  local build_dir=$1
  local scratch
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >/dev/null
  local deb
  deb=$(echo "$scratch"/out/rsadesk_*_amd64.deb)
  local listing
  listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
  local file
  for file in "${packaged_files[@]}"; do
    grep -qx "./$file" <<<"$listing" || { echo "package lacks $file" >&2; return 1; }
  done
  dpkg-deb -x "$deb" "$scratch/root"
  "$scratch/root/usr/bin/rsadesk-cli" --version | grep -q '^rsadesk-cli [0-9]'
  QT_QPA_PLATFORM=offscreen "$scratch/root/usr/bin/rsadesk" --version 2>/dev/null | grep -q '^rsadesk [0-9]'
  desktop-file-validate "$scratch/root/usr/share/applications/rsadesk.desktop"
  appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.example.rsadesk.metainfo.xml" >/dev/null
  echo "package $(basename "$deb"): ${#packaged_files[@]} files present, both programs answer --version, validators pass"
)
