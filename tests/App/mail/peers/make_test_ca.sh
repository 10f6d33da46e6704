#!/bin/sh
# Makes a test CA and server certificates in DIR for the mail tests: server (localhost, valid),
# expired (localhost, signed by the CA, no longer valid), untrusted (localhost, self-signed).
set -eu
dir=$1
mkdir -p "$dir/db"
cd "$dir"
: > db/index.txt
echo 1000 > db/serial
cat > ca.cnf <<'CNF'
[ca]
default_ca = test
[test]
dir = .
database = db/index.txt
serial = db/serial
new_certs_dir = db
certificate = ca.crt
private_key = ca.key
default_md = sha256
policy = any
copy_extensions = copy
unique_subject = no
[any]
commonName = supplied
[server]
subjectAltName = DNS:localhost
extendedKeyUsage = serverAuth
basicConstraints = CA:FALSE
CNF
q() { "$@" >/dev/null 2>&1; }
q openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 2 -subj "/CN=Orvant test CA"
for name in server expired; do
  q openssl req -newkey rsa:2048 -nodes -keyout $name.key -out $name.csr -subj "/CN=localhost"
done
q openssl ca -batch -config ca.cnf -extensions server -in server.csr -out server.crt -days 2 -notext
q openssl ca -batch -config ca.cnf -extensions server -in expired.csr -out expired.crt -notext \
  -startdate 20200101000000Z -enddate 20200102000000Z
q openssl req -x509 -newkey rsa:2048 -nodes -keyout untrusted.key -out untrusted.crt -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost" -addext "extendedKeyUsage=serverAuth"
test -s server.crt && test -s expired.crt && test -s untrusted.crt
