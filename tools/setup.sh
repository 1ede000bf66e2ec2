#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, and lets this
# machine run the shipped 32-bit programs. Safe to run again: it installs only
# what is missing and redoes only what is not in place.
#
# The kernel here runs no i386 code itself. binfmt_misc hands i386 programs to
# qemu's user-mode emulator (8.1 or later, from bookworm-backports; 7.2 makes
# every Wine start take minutes), and Debian's 32-bit Wine then runs PE32
# programs. The registration does not survive a reboot, so it is checked at
# every run.
set -euo pipefail

packages=(
  cmake ninja-build g++ python3
  clang libclang-rt-14-dev llvm
  googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine64 wine32:i386 xvfb xdotool x11-utils imagemagick
  osslsigncode openssl libengine-pkcs11-openssl softhsm2
  xorriso genisoimage udftools libarchive-dev libudfread-dev pkgconf python3-markdown
  chromium poppler-utils
)
# From bookworm-backports, newer than bookworm's own.
backports_packages=(qemu-user-static)

BACKPORTS_SOURCES=/etc/apt/sources.list.d/bookworm-backports.sources
EMULATOR=/usr/bin/qemu-i386-static
BINFMT=/proc/sys/fs/binfmt_misc
# i386 ELF executables (the mask ignores the OS/ABI byte and the ELF type's low bit).
I386_MAGIC='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
I386_MASK='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
# P: keep argv[0]; O: hand the emulator the open file; F: open the emulator
# now, so that every child process finds it too.
I386_FLAGS=POF

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt_get() { $sudo apt-get -o DPkg::Lock::Timeout=900 "$@"; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# The archive that this machine's own bookworm source names (Debian's, a
# mirror or a proxy of it), so that backports come the same way. apt lists
# only the sources whose indexes it has fetched; Debian's own archive where
# no bookworm source is found even then.
bookworm_archive() {
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    awk '$1 == "bookworm" { print $2; exit }'
}
debian_archive() {
  local uri
  uri=$(bookworm_archive)
  [ -n "$uri" ] || { apt_get update >&2 && uri=$(bookworm_archive); }
  echo "${uri:-http://deb.debian.org/debian/}"
}

sources_changed=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
  sources_changed=1
fi
if [ ! -f "$BACKPORTS_SOURCES" ]; then
  printf '%s\n' 'Types: deb' "URIs: $(debian_archive)" 'Suites: bookworm-backports' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $sudo tee "$BACKPORTS_SOURCES" >/dev/null
  sources_changed=1
fi

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
missing_backports=()
for p in "${backports_packages[@]}"; do installed "$p" || missing_backports+=("$p"); done

if [ ${#missing[@]} -gt 0 ] || [ ${#missing_backports[@]} -gt 0 ] || [ $sources_changed -eq 1 ]; then
  apt_get update
fi
[ ${#missing[@]} -eq 0 ] || apt_get install -y --no-install-recommends "${missing[@]}"
[ ${#missing_backports[@]} -eq 0 ] || apt_get install -y --no-install-recommends -t bookworm-backports "${missing_backports[@]}"

# The emulator's registration for i386 programs: made when missing, made
# anew when it differs from the one wanted. A machine that refuses it can
# still build everything; the tests of the 32-bit tier then say why they skip.
register_i386() {
  [ -f "$BINFMT/register" ] || $sudo mount -t binfmt_misc binfmt_misc "$BINFMT" || return 1
  local wanted current
  wanted="interpreter $EMULATOR
flags: $I386_FLAGS"
  current=$(grep -E '^(interpreter|flags:)' "$BINFMT/qemu-i386" 2>/dev/null || true)
  if [ "$current" != "$wanted" ] || ! grep -qx enabled "$BINFMT/qemu-i386"; then
    if [ -f "$BINFMT/qemu-i386" ]; then echo -1 | $sudo tee "$BINFMT/qemu-i386" >/dev/null || return 1; fi
    printf '%s' ":qemu-i386:M::$I386_MAGIC:$I386_MASK:$EMULATOR:$I386_FLAGS" | $sudo tee "$BINFMT/register" >/dev/null || return 1
  fi
}
register_i386 || echo "setup: could not register $EMULATOR for i386 programs; the 32-bit programs will not run here" >&2
