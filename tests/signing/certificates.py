"""A throwaway certificate authority and a code-signing certificate issued
by it, made with openssl in a folder of the caller's, for the tests that sign
programs. Nothing of it is trusted anywhere else."""
import subprocess
from pathlib import Path

PASSWORD = "throwaway pässword"


class ThrowawayCA:
    def __init__(self, folder):
        folder = Path(folder)
        self.ca = folder / "ca.pem"
        self.p12 = folder / "signer.p12"
        self.password_file = folder / "password.txt"
        ca_key, signer_key, signer = folder / "ca.key", folder / "signer.key", folder / "signer.pem"
        self.password_file.write_text(PASSWORD + "\n", encoding="utf-8")
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", self.ca,
                     "-days", "2", "-subj", "/CN=Pagemere throwaway test CA",
                     "-addext", "basicConstraints=critical,CA:TRUE",
                     "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", signer_key, "-out", signer,
                     "-CA", self.ca, "-CAkey", ca_key, "-days", "2", "-subj", "/CN=Pagemere throwaway publisher",
                     "-addext", "basicConstraints=critical,CA:FALSE",
                     "-addext", "keyUsage=critical,digitalSignature",
                     "-addext", "extendedKeyUsage=codeSigning")
        self.openssl("pkcs12", "-export", "-inkey", signer_key, "-in", signer, "-certfile", self.ca,
                     "-out", self.p12, "-passout", "file:%s" % self.password_file)

    @staticmethod
    def openssl(*args):
        subprocess.run(["openssl", *map(str, args)], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
