"""A throwaway certificate authority with a code-signing certificate and a
time-stamping one issued by it, and a small RFC 3161 time-stamp server on
this machine, all made with openssl in a folder of the caller's, for the
tests that sign programs. Nothing of it is trusted anywhere else."""
import http.server
import os
import subprocess
import threading
from pathlib import Path

PASSWORD = "throwaway pässword"

TSA_CONFIG = """[tsa]
default_tsa = throwaway
[throwaway]
serial = {folder}/tsa-serial
crypto_device = builtin
signer_cert = {folder}/tsa.pem
signer_key = {folder}/tsa.key
certs = {folder}/ca.pem
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha1, sha256
accuracy = secs:1
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


def openssl(*args, **kwargs):
    return subprocess.run(["openssl", *map(str, args)], check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, **kwargs)


class ThrowawayCA:
    def __init__(self, folder):
        self.folder = folder = Path(folder)
        folder.mkdir(parents=True, exist_ok=True)
        self.ca, self.ca_key = folder / "ca.pem", folder / "ca.key"
        self.p12 = folder / "signer.p12"
        self.password_file = folder / "password.txt"
        self.password_file.write_text(PASSWORD + "\n", encoding="utf-8")
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", self.ca_key, "-out", self.ca,
                "-days", "2", "-subj", "/CN=Pagemere throwaway test CA",
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        self.issue("signer", "Pagemere throwaway publisher", "codeSigning")
        openssl("pkcs12", "-export", "-inkey", folder / "signer.key", "-in", folder / "signer.pem",
                "-certfile", self.ca, "-out", self.p12, "-passout", "file:%s" % self.password_file)

    def issue(self, name, common_name, purpose):
        """name.key and name.pem: a key and its certificate for one purpose."""
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", self.folder / (name + ".key"),
                "-out", self.folder / (name + ".pem"), "-CA", self.ca, "-CAkey", self.ca_key, "-days", "2",
                "-subj", "/CN=" + common_name,
                "-addext", "basicConstraints=critical,CA:FALSE",
                "-addext", "keyUsage=critical,digitalSignature",
                "-addext", "extendedKeyUsage=critical," + purpose)


class TimeStampServer:
    """An RFC 3161 time-stamp server on a free local port, answering with
    time stamps signed by the CA's time-stamping certificate; a context
    manager whose value is the server's URL."""

    def __init__(self, ca):
        ca.issue("tsa", "Pagemere throwaway time stamps", "timeStamping")
        config = ca.folder / "tsa.cnf"
        config.write_text(TSA_CONFIG.format(folder=ca.folder))
        (ca.folder / "tsa-serial").write_text("01\n")
        self.requests = 0
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = ca.folder / "query.tsq"
                query.write_bytes(self.rfile.read(int(self.headers["Content-Length"])))
                reply = openssl("ts", "-reply", "-config", config, "-queryfile", query, "-out", "-").stdout
                server.requests += 1
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)

    def __enter__(self):
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        return "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class SoftToken:
    """A PKCS#11 token in software (SoftHSM) holding the CA's code-signing
    key, in a folder of its own; `environment` points SoftHSM at it."""

    MODULE = "/usr/lib/softhsm/libsofthsm2.so"
    PIN = "2718"
    KEY = "pkcs11:token=pagemere;object=signer;type=private"

    def __init__(self, ca):
        folder = ca.folder / "token"
        (folder / "tokens").mkdir(parents=True)
        config = folder / "softhsm2.conf"
        config.write_text("directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n"
                          % (folder / "tokens"))
        self.environment = {"SOFTHSM2_CONF": str(config)}
        self.pin_file = folder / "pin.txt"
        self.pin_file.write_text(self.PIN + "\n")
        key = folder / "signer.p8"
        openssl("pkcs8", "-topk8", "-nocrypt", "-in", ca.folder / "signer.key", "-out", key)
        for args in (["--init-token", "--free", "--label", "pagemere", "--so-pin", "31415"],
                     ["--import", key, "--token", "pagemere", "--label", "signer", "--id", "01"]):
            subprocess.run(["softhsm2-util", *map(str, args), "--pin", self.PIN], check=True,
                           stdout=subprocess.DEVNULL, env=dict(os.environ, **self.environment))
        key.unlink()
        self.certs = ca.folder / "signer.pem"
