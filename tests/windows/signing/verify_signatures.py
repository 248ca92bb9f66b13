#!/usr/bin/env python3
"""Checks the Authenticode signatures of Windows files (executables, DLLs, MSIs) with osslsigncode verify:
each file has one signature, its digest matches the file, its chain ends at the given CA, and verify
warns of nothing; with --tsa-ca, the signature also has a timestamp whose chain ends at that CA.
osslsigncode exits 0 when the timestamp fails, so its report is read, not only its exit status.

Usage: verify_signatures.py [--osslsigncode PROGRAM] --ca CA.pem [--tsa-ca TSA-CA.pem] FILE...
Exits 1 when a file fails, after saying what failed for each."""

import argparse
import subprocess
import sys


def problems(osslsigncode, path, ca, tsa_ca=None):
    """What is wrong with the signature of the file at path, none when it passes; and verify's report."""
    command = [osslsigncode, "verify", "-CAfile", ca]
    if tsa_ca:
        command += ["-TSA-CAfile", tsa_ca]
    run = subprocess.run(command + ["-in", path], capture_output=True, text=True, timeout=60)
    report = run.stdout + run.stderr
    found = []
    if run.returncode != 0:
        found.append(f"osslsigncode verify exited with {run.returncode}")
    if "MISMATCH" in report:
        found.append("the signed digest does not match the file")
    if "Number of verified signatures: 1\n" not in report or "Signature verification: ok\n" not in report:
        found.append("no signature that verifies against the CA")
    found += [line for line in report.splitlines() if line.startswith("Warning")]
    if tsa_ca and "Timestamp Server Signature verification: ok\n" not in report:
        found.append("no timestamp that verifies against the timestamp CA")
    return found, report


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--osslsigncode", default="osslsigncode")
    parser.add_argument("--ca", required=True, help="the root that the signatures must chain to")
    parser.add_argument("--tsa-ca", help="the root that the timestamps must chain to; none: not checked")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    failed = False
    for path in args.files:
        found, report = problems(args.osslsigncode, path, args.ca, args.tsa_ca)
        if found:
            failed = True
            print(f"{path}: " + "; ".join(found) + f"\nosslsigncode verify said:\n{report}")
        else:
            print(f"{path}: signed" + (", timestamped" if args.tsa_ca else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
