#!/usr/bin/env bash
# The main job: installs what is missing, builds the programs in every
# preset, lays out the sample discs (build/disc with the shipped 32-bit
# programs, build/disc-x64 with their 64-bit twins, each with a faulty twin
# beside it), shows the native checker's report on the shipped disc and its
# faulty twin, writes the faulty twin's report as a page too
# (build/disc-faulty.html) and shows what fix would edit there, makes the
# shipped disc's master image
# build/Pagemere-sample.iso and shows the checker's report on the image,
# packs the disc kit and shows its checksums, then starts the shipped disc's
# menu under Wine and takes a picture of its page menu, shown beside the
# menu's screenshot. It signs nothing: it says how to.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build.sh
python3 tools/disc/make_disc.py build/win32 build/disc
python3 tools/disc/make_disc.py build/win64 build/disc-x64
build/native/checker/pagecheck build/disc
# The faulty example has errors by design: its report is shown, its status is not a failure.
build/native/checker/pagecheck build/disc-faulty --html build/disc-faulty.html || true
# What fix would change on it, without writing.
build/native/checker/pagecheck fix build/disc-faulty --dry-run
python3 tools/disc/make_master.py build/disc build/Pagemere-sample.iso
# The image as Windows reads it, after the folder.
build/native/checker/pagecheck build/Pagemere-sample.iso
python3 tools/disc/make_kit.py build/win32 build
cat <<'EOF'
The programs in the kit are not signed. To pack them signed with your own
code-signing certificate (a PKCS#12 file, its password in the file named or
in $PAGEMERE_SIGN_PASSWORD; or a PKCS#11 token, see tools/sign.py):
  python3 tools/disc/make_kit.py build/win32 build --pkcs12 <key.p12> --password-file <file> --timestamp <RFC 3161 server URL>
More in docs/publishing.md, "Signing".
EOF
python3 tools/show_menu.py build/disc build/menu-screenshot.png
# The same menu for readers without Windows: the disc's page menu, beside the menu's screenshot.
python3 tools/page_menu_screenshot.py build/disc build/page-menu-screenshot.png \
  --beside build/menu-screenshot.png build/menus-side-by-side.png
