/*
 * Makes a password digest by drawing a random salt and hashing with crypt_r, and checks one by
 * cutting the salt back out of the stored text, hashing the given password again and comparing.
 * Both directions share the Hash helper and the file-wide cost setting, so a digest made at one
 * cost does not match when checked at another. Making a digest throws when the salt or the hash
 * fails; checking one answers false instead.
 */
#include "platform/Jelszo.h"

#include <crypt.h>
#include <sys/random.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// "Y" + 12 salt characters + 17 hash characters = 30. Twelve characters of crypt's alphabet
// carry 72 random bits of salt, seventeen carry 102 bits of the 256-bit hash.
constexpr char kModszer = 'Y';
constexpr size_t kSoHossz = 12;
constexpr size_t kHashHossz = kJelszoKivonatHossz - 1 - kSoHossz;
// yescrypt's lowest cost, about a millisecond a digest.
constexpr const char* kOlcsoKoltseg = "$y$j75$";
const char* koltseg = kProgramJelszoKoltseg;
constexpr const char* kAbc = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string UjSo() {
  unsigned char veletlen[kSoHossz];
  size_t megvan = 0;
  // getrandom may deliver fewer bytes than asked for, so the rest is requested until the salt is
  // full.
  while (megvan < sizeof veletlen) {
    ssize_t n = getrandom(veletlen + megvan, sizeof veletlen - megvan, 0);
    if (n < 0) throw std::runtime_error("A véletlen só előállítása nem sikerült.");
    megvan += static_cast<size_t>(n);
  }
  std::string so;
  // The alphabet has 64 characters, so the low six bits pick each one equally often.
  for (unsigned char b : veletlen) so += kAbc[b & 63];
  return so;
}

// The full hash part of yescrypt's output for this password and salt; empty on failure.
std::string Hash(const std::string& jelszo, const std::string& so) {
  auto adat = std::make_unique<crypt_data>();
  std::memset(adat.get(), 0, sizeof(crypt_data));
  std::string beallitas = std::string(koltseg) + so;
  const char* ki = crypt_r(jelszo.c_str(), beallitas.c_str(), adat.get());
  // crypt_r can report failure by a text starting with '*' instead of null.
  if (!ki || ki[0] != '$') return {};
  std::string s(ki);
  size_t dollar = s.rfind('$');
  if (dollar == std::string::npos || s.size() - dollar - 1 < kHashHossz) return {};
  return s.substr(dollar + 1, kHashHossz);
}

bool AzonosIdoben(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char elter = 0;
  // Differences are gathered without an early exit, so the time taken does not tell where the
  // texts part.
  for (size_t i = 0; i < a.size(); ++i) elter |= static_cast<unsigned char>(a[i] ^ b[i]);
  return elter == 0;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

void OlcsoJelszoKoltsegTesztekhez(bool olcso) { koltseg = olcso ? kOlcsoKoltseg : kProgramJelszoKoltseg; }

const char* JelszoKoltseg() { return koltseg; }

std::string JelszoKivonat(const std::string& jelszo) {
  std::string so = UjSo();
  std::string hash = Hash(jelszo, so);
  if (hash.empty()) throw std::runtime_error("A jelszó kivonatának képzése nem sikerült.");
  return std::string(1, kModszer) + so + hash;
}

bool JelszoKivonatE(const std::string& kivonat) {
  std::string k = Trim(kivonat);
  return k.size() == kJelszoKivonatHossz && k[0] == kModszer &&
         k.find_first_not_of(kAbc, 1) == std::string::npos;
}

bool JelszoEgyezik(const std::string& jelszo, const std::string& kivonat) {
  if (!JelszoKivonatE(kivonat)) return false;
  std::string k = Trim(kivonat);
  std::string so = k.substr(1, kSoHossz);
  std::string hash = Hash(jelszo, so);
  // Position 0 is the method, 1 to 12 the salt, 13 to 29 the hash.
  return !hash.empty() && AzonosIdoben(hash, k.substr(1 + kSoHossz));
}

}  // namespace platform
