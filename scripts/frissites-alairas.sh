#!/usr/bin/env bash
# Signing an office's own program update (needs bash and openssl).
#
#   scripts/frissites-alairas.sh kulcs KULCSFAJL
#       Makes an Ed25519 key pair: the private key goes into KULCSFAJL (PEM, readable by its owner
#       only; an existing file is never overwritten), and the line to put into every
#       installation's telepites.txt is printed:  frissites_kulcs = <64 hexadecimal digits>
#
#   scripts/frissites-alairas.sh alair KULCSFAJL MAPPA
#       Signs MAPPA/filelist.txt, its exact bytes, with the private key into MAPPA/filelist.sig
#       (128 hexadecimal digits), the way the program checks it. The list must name the version
#       of the program it brings on one line "verzio<TAB>5.16.mmdd", and on no other: the program
#       announces and installs by that signed number only.
#
# Keep the private key off the update server and off the workstations: whoever holds it can have
# every installation that trusts its public key install a program of his choice.
set -euo pipefail

hiba() {
  echo "frissites-alairas: $*" >&2
  exit 1
}

hex() { od -An -v -tx1 | tr -d ' \n'; }

# The 32 bytes of the public key: the end of its DER form (the algorithm's header comes first).
publikus_hex() {
  local h
  h=$(openssl pkey -in "$1" -pubout -outform DER | hex) || hiba "a kulcs nem olvasható: $1"
  [[ ${#h} -ge 64 ]] || hiba "nem Ed25519 kulcs: $1"
  printf '%s' "${h: -64}"
}

command -v openssl >/dev/null || hiba "nincs openssl (Debian: apt-get install openssl)"

case "${1:-}" in
  kulcs)
    [[ $# -eq 2 ]] || hiba "használat: $0 kulcs KULCSFAJL"
    kulcs=$2
    [[ -e "$kulcs" ]] && hiba "a kulcsfájl már létezik, nem írom felül: $kulcs"
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$kulcs") || hiba "a kulcs nem készült el: $kulcs"
    echo "frissites_kulcs = $(publikus_hex "$kulcs")"
    ;;
  alair)
    [[ $# -eq 3 ]] || hiba "használat: $0 alair KULCSFAJL MAPPA"
    kulcs=$2
    lista="$3/filelist.txt"
    [[ -f "$lista" ]] || hiba "nincs fájl lista: $lista"
    grep -Eq $'^verzio\t[0-9]+\.[0-9]+\.[0-9]+\r?$' "$lista" ||
      hiba "a fájl listában nincs \"verzio<TAB>5.16.hhnn\" sor: $lista"
    # Two version lines would sign a list whose number depends on which line a reader takes.
    verziosorok=$(grep -c $'^verzio\t' "$lista" || true)
    [[ $verziosorok -eq 1 ]] || hiba "a fájl listában $verziosorok \"verzio\" sor van, pontosan egy kell: $lista"
    ideiglenes=$(mktemp)
    trap 'rm -f "$ideiglenes"' EXIT
    openssl pkeyutl -sign -inkey "$kulcs" -rawin -in "$lista" -out "$ideiglenes" || hiba "az aláírás nem sikerült"
    alairas=$(hex <"$ideiglenes")
    [[ ${#alairas} -eq 128 ]] || hiba "nem Ed25519 aláírás készült (a kulcs nem Ed25519?)"
    # Written beside and renamed in: a server never offers half a signature.
    printf '%s\n' "$alairas" >"$3/filelist.sig.uj"
    mv -f "$3/filelist.sig.uj" "$3/filelist.sig"
    echo "aláírva: $3/filelist.sig (frissites_kulcs = $(publikus_hex "$kulcs"))"
    ;;
  *)
    hiba "használat: $0 kulcs KULCSFAJL | $0 alair KULCSFAJL MAPPA"
    ;;
esac
