#!/usr/bin/env python3
"""Signs a tiny Windows program, DLL and MSI through cmake/WindowsSigning.cmake as the client's installer
is signed (package/CMakeLists.txt), with throwaway certificates and timestamps from a local authority
on 127.0.0.1, and checks that
- each file verifies against the throwaway CA, its timestamp against the timestamp CA;
- the program packed in the MSI is the signed one: signing came before packing;
- a copy of the program with one byte changed fails that check;
- the password is in no file of the build folder, nor in what the build printed.
--key-store pkcs12 signs with the PKCS#12 file and the password in the environment, pkcs11 with the key
on a SoftHSM2 token and the PIN in a file; none gives no certificate, and the files stay unsigned.

Usage: test_signing.py --key-store none|pkcs12|pkcs11 --work FOLDER --cmake CMAKE --generator GENERATOR
                       [--make-program PROGRAM] --tool NAME=PROGRAM... [--softhsm-module MODULE]
Tools by name: osslsigncode, x86_64-w64-mingw32-gcc-posix, wixl, msiextract, openssl; softhsm2-util for
pkcs11. FOLDER is emptied first; the keys live in a temporary folder outside it, removed at the end."""

import argparse
import os
import pathlib
import secrets
import shutil
import subprocess
import sys
import tempfile

from timestamp_authority import timestamp_authority
from verify_signatures import problems

HERE = pathlib.Path(__file__).resolve().parent
# Seconds for any one step; the slowest, the package's configure, takes about one.
TIMEOUT = 120
TOKEN_KEY = "pkcs11:token=pellum-test;object=code-signing;type=private"


def run(command, **options):
    """Runs command and gives what it printed; ends the test with that when the command fails."""
    result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT, **options)
    output = result.stdout + result.stderr
    if result.returncode != 0:
        # The program's name only: a token's command line holds its PIN.
        raise SystemExit(f"{pathlib.Path(command[0]).name} exited with {result.returncode}:\n{output}")
    return output


def build_programs(compiler, folder):
    folder.mkdir(parents=True)
    run([compiler, "-O1", "-s", "-o", folder / "check.exe", HERE / "check.c"])
    run([compiler, "-O1", "-s", "-shared", "-o", folder / "check.dll", HERE / "check.c"])


def build_package(args, programs, build, environment):
    """Configures and builds package/ with the signing settings in environment; gives what both printed."""
    configure = [args.cmake, "-S", HERE / "package", "-B", build, "-G", args.generator,
                 f"-DPROGRAMS_DIR={programs}", f"-DWIXL={args.tools['wixl']}"]
    if args.make_program:
        configure.append(f"-DCMAKE_MAKE_PROGRAM={args.make_program}")
    if args.key_store != "none":
        configure.append(f"-DPELLUM_OSSLSIGNCODE={args.tools['osslsigncode']}")
    output = run(configure, env=environment)
    return output + run([args.cmake, "--build", build], env=environment)


def make_token(softhsm_util, keys, pin, environment):
    """A SoftHSM2 token in the folder keys that holds the signer's key, as a hardware token would."""
    tokens = keys / "tokens"
    tokens.mkdir()
    config = keys / "softhsm2.conf"
    config.write_text(f"directories.tokendir = {tokens}\nobjectstore.backend = file\nlog.level = ERROR\n")
    environment["SOFTHSM2_CONF"] = str(config)
    run([softhsm_util, "--init-token", "--free", "--label", "pellum-test", "--pin", pin,
         "--so-pin", secrets.token_urlsafe(18)], env=environment)
    run([softhsm_util, "--import", keys / "signer.key", "--token", "pellum-test", "--label", "code-signing",
         "--id", "01", "--pin", pin], env=environment)


def check_signed(args, work, build, keys, password, output):
    """What fails among the checks of the signed files; none when all pass."""
    osslsigncode = args.tools["osslsigncode"]
    ca, tsa_ca = keys / "ca.pem", keys / "tsa-ca.pem"
    program = build / "staging" / "check.exe"
    package = build / "check.msi"
    failures = []

    extracted = work / "extracted"
    run([args.tools["msiextract"], "-C", extracted, package])
    packed = extracted / "PellumSigningCheck" / "check.exe"
    # msiextract exits with 0 even when it extracts nothing.
    if not packed.is_file():
        failures.append(f"{package}: msiextract gave no {packed.relative_to(extracted)}")
    for path in [program, build / "staging" / "check.dll", package, packed]:
        found, report = problems(osslsigncode, path, ca, tsa_ca)
        if found:
            failures.append(f"{path}: " + "; ".join(found) + f"\nosslsigncode verify said:\n{report}")

    # A byte in the program's sections, which the signature covers; the signature itself ends the file.
    changed = work / "changed.exe"
    data = bytearray(program.read_bytes())
    data[len(data) // 4] ^= 0x01
    changed.write_bytes(data)
    found, report = problems(osslsigncode, changed, ca, tsa_ca)
    if "the signed digest does not match the file" not in found:
        failures.append(f"{changed}: a copy with one byte changed passes: {found}\n{report}")

    secret = password.encode()
    failures += [f"{path} holds the password" for path in work.rglob("*")
                 if path.is_file() and secret in path.read_bytes()]
    if password in output:
        failures.append("the build printed the password")
    return failures


def check_unsigned(args, build):
    """What fails among the checks that the files stayed unsigned; none when all pass."""
    failures = []
    for path in [build / "staging" / "check.exe", build / "staging" / "check.dll", build / "check.msi"]:
        verify = subprocess.run([args.tools["osslsigncode"], "verify", "-in", path],
                                capture_output=True, text=True, timeout=TIMEOUT)
        report = verify.stdout + verify.stderr
        # osslsigncode says "No signature found" of a program, "MSI file has no signature" of a package.
        if verify.returncode == 0 or "no signature" not in report.lower():
            failures.append(f"{path}: not left unsigned; osslsigncode verify said:\n{report}")
    return failures


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--key-store", choices=["none", "pkcs12", "pkcs11"], required=True)
    parser.add_argument("--work", type=pathlib.Path, required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--make-program")
    parser.add_argument("--tool", action="append", default=[], metavar="NAME=PROGRAM")
    parser.add_argument("--softhsm-module")
    args = parser.parse_args()
    args.tools = dict(tool.split("=", 1) for tool in args.tool)
    return args


def main():
    args = parse_arguments()
    work = args.work.resolve()
    if work.exists():
        shutil.rmtree(work)
    programs = work / "programs"
    build = work / "build"
    build_programs(args.tools["x86_64-w64-mingw32-gcc-posix"], programs)
    # Whatever certificate the caller's environment names, the package is signed with the test's alone.
    environment = {name: value for name, value in os.environ.items() if not name.startswith("PELLUM_SIGN_")}

    if args.key_store == "none":
        build_package(args, programs, build, environment)
        failures = check_unsigned(args, build)
    else:
        with tempfile.TemporaryDirectory(prefix="pellum-signing-") as folder:
            keys = pathlib.Path(folder)
            password = secrets.token_urlsafe(18)
            environment["PELLUM_SIGN_PASSWORD"] = password
            openssl = args.tools["openssl"]
            run([HERE / "make_test_certificates.sh", openssl, keys], env=environment)
            if args.key_store == "pkcs12":
                environment["PELLUM_SIGN_PKCS12"] = str(keys / "signer.p12")
            else:
                make_token(args.tools["softhsm2-util"], keys, password, environment)
                # The PIN from a file alone, so that the file is what signing reads.
                (keys / "pin").write_text(password + "\n")
                del environment["PELLUM_SIGN_PASSWORD"]
                environment.update(PELLUM_SIGN_PKCS11_MODULE=args.softhsm_module,
                                   PELLUM_SIGN_PKCS11_KEY=TOKEN_KEY,
                                   PELLUM_SIGN_PKCS11_CERTS=str(keys / "chain.pem"),
                                   PELLUM_SIGN_PASSWORD_FILE=str(keys / "pin"))
            with timestamp_authority(openssl, keys / "tsa.key", keys / "tsa.pem", keys) as url:
                environment["PELLUM_SIGN_TIMESTAMP_URL"] = url
                output = build_package(args, programs, build, environment)
            failures = check_signed(args, work, build, keys, password, output)

    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        return 1
    print(f"{args.key_store}: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
