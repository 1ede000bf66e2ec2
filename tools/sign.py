#!/usr/bin/env python3
"""Signs Windows programs in place with osslsigncode: an Authenticode
signature with SHA-1, which Windows XP SP3 and Vista check, and a nested one
with SHA-256 for Windows 7 and later; each with an RFC 3161 time stamp when a
time-stamp server is given.

Usage:
  sign.py --pkcs12 <key.p12> [--password-file <file>] [--timestamp <url>] <program>...
  sign.py --pkcs11-module <module.so> --key <pkcs11 URI> --certs <chain.pem>
          [--password-file <file>] [--timestamp <url>] <program>...

The password of the PKCS#12 file, or the PIN of the token, is the first
line of --password-file, or else the value of the environment variable
PAGEMERE_SIGN_PASSWORD; it never goes on a command line, where other users
of the machine could read it. A token that asks for no PIN needs neither.
osslsigncode reaches a token through OpenSSL's PKCS#11 engine (Debian's
libengine-pkcs11-openssl).

The signed program is written beside the program and renamed over it: a
failure on the way (osslsigncode fails, the disk is full) leaves the
program as it was and no partial file.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from programs import run_program, run_tool, warn
from replacing import replacing

PASSWORD_VARIABLE = "PAGEMERE_SIGN_PASSWORD"
# SHA-1 first: a nested signature is only read by the systems that know it,
# and the outer one must be the one that Windows XP understands.
DIGESTS = ("sha1", "sha256")
NO_TIMESTAMP_WARNING = ("no time-stamp server given (--timestamp): the signatures go invalid when the "
                        "certificate expires")


class SigningError(RuntimeError):
    """A program could not be signed; the message says why."""


def add_arguments(parser):
    """The options that say which key signs and how; make_kit.py takes them too."""
    key = parser.add_argument_group("signing key (a PKCS#12 file or a PKCS#11 token)")
    key.add_argument("--pkcs12", type=Path, help="PKCS#12 file with the key and its certificate chain")
    key.add_argument("--pkcs11-module", type=Path, help="the token's PKCS#11 module")
    key.add_argument("--key", help="the key on the token, as a PKCS#11 URI")
    key.add_argument("--certs", type=Path, help="the certificate chain of the token's key (PEM)")
    parser.add_argument("--password-file", type=Path,
                        help=f"file whose first line is the password or PIN (default: ${PASSWORD_VARIABLE})")
    parser.add_argument("--timestamp", metavar="URL", help="RFC 3161 time-stamp server")


def wants_signing(args):
    return bool(args.pkcs12 or args.pkcs11_module)


def make_signer(parser, args):
    """The Signer that the options ask for. Options that name no key, or two,
    end the tool as wrong usage (parser.error, status 2); an unreadable
    password file raises OSError. Warns when no time-stamp server is given."""
    if args.pkcs12 and args.pkcs11_module:
        parser.error("give either --pkcs12 or --pkcs11-module, not both")
    if args.pkcs12:
        key_options = ["-pkcs12", str(args.pkcs12)]
    elif args.pkcs11_module and args.key and args.certs:
        key_options = ["-pkcs11module", str(args.pkcs11_module), "-key", args.key, "-certs", str(args.certs)]
    else:
        parser.error("give --pkcs12, or --pkcs11-module with --key and --certs")
    signer = Signer(key_options, read_password(args.password_file), args.timestamp)
    if not args.timestamp:
        warn(NO_TIMESTAMP_WARNING)
    return signer


def read_password(password_file):
    """The first line of the file, else $PAGEMERE_SIGN_PASSWORD, else None."""
    if password_file:
        lines = password_file.read_text(encoding="utf-8").splitlines()
        return lines[0] if lines else ""
    return os.environ.get(PASSWORD_VARIABLE)


class Signer:
    def __init__(self, key_options, password, timestamp):
        self.key_options = key_options
        self.password = password
        self.timestamp = timestamp

    def sign_once(self, source, target, digest, nest):
        command = ["osslsigncode", "sign", *self.key_options, "-h", digest]
        if nest:
            command.append("-nest")
        if self.timestamp:
            command += ["-ts", self.timestamp]
        # The password reaches osslsigncode through its standard input.
        if self.password is not None:
            command += ["-readpass", "/dev/stdin"]
        command += ["-in", str(source), "-out", str(target)]
        result = run_program(command, input=(self.password or "").encode("utf-8"),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if result.returncode != 0:
            raise SigningError("osslsigncode could not sign %s with %s:\n%s"
                               % (source, digest, result.stdout.decode(errors="replace")))

    def sign(self, program):
        """Signs one program: the signed program takes its place whole, or,
        when signing or writing fails, it is left as it was."""
        program = Path(program)
        with tempfile.TemporaryDirectory(prefix="pagemere-sign-") as work:
            source = program
            for index, digest in enumerate(DIGESTS):
                target = Path(work) / ("%d-%s" % (index, program.name))
                self.sign_once(source, target, digest, nest=index > 0)
                source = target
            with replacing(program) as partial:
                shutil.copyfile(source, partial)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    add_arguments(parser)
    parser.add_argument("programs", nargs="+", type=Path)
    args = parser.parse_args(argv)
    signer = make_signer(parser, args)
    for program in args.programs:
        signer.sign(program)
        print("signed: %s" % program)
    return 0


if __name__ == "__main__":
    run_tool(main, sys.argv[1:])
