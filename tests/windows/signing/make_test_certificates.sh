#!/usr/bin/env bash
# Makes throwaway certificates for one test run in <folder>: a code-signing leaf (signer.key, signer.pem,
# extendedKeyUsage=codeSigning) under a CA of its own (ca.pem), the leaf with the chain up to the CA
# (chain.pem, as a token's certificate file is), the key and chain in a PKCS#12 file (signer.p12) under the
# password in $PELLUM_SIGN_PASSWORD, and a timestamp authority's certificate (tsa.key, tsa.pem) under
# another CA (tsa-ca.pem), so that a check of the timestamp cannot pass on the signer's CA.
# Usage: make_test_certificates.sh <openssl> <folder>
set -euo pipefail
openssl=$1
cd "$2"
: "${PELLUM_SIGN_PASSWORD:?the PKCS#12 password comes from PELLUM_SIGN_PASSWORD}"
umask 077

# <name>
make_key() {
  "$openssl" genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1.key"
}

# <name> <common name>
make_ca() {
  make_key "$1"
  "$openssl" req -x509 -key "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
}

# <name> <common name> <issuing CA's name> <extended key usage>
make_leaf() {
  make_key "$1"
  "$openssl" req -new -key "$1.key" -out "$1.csr" -subj "/CN=$2"
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=%s\n' "$4" >"$1.ext"
  "$openssl" x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -days 2 -extfile "$1.ext" \
    -out "$1.pem"
}

make_ca ca "Pellum Test Code Signing CA"
make_leaf signer "Pellum Test Signer" ca codeSigning
cat signer.pem ca.pem >chain.pem
"$openssl" pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -out signer.p12 \
  -passout env:PELLUM_SIGN_PASSWORD

# RFC 3161 asks for the timestamping usage alone, and critical.
make_ca tsa-ca "Pellum Test Timestamp CA"
make_leaf tsa "Pellum Test Timestamp Authority" tsa-ca critical,timeStamping
