#pragma once
// Checks on what comes from the maker's update folder: the SHA-256 digest of a file and the
// Ed25519 signature of the file list, made with the maker's private key and checked with its
// public key (an installation setting), so a file nobody signed is never installed. The digest
// also checks the files a backup package holds.
#include <string>
#include <string_view>

namespace platform {

// The SHA-256 digest of `adat` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view adat);

// The same of data handed over a piece at a time (a file too large to hold).
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Hozzaad(std::string_view adat);
  // The digest of everything handed over, as Sha256Hex gives it; the object starts anew.
  std::string Hex();

 private:
  void* ctx_;
};

// The HMAC-SHA-256 of `adat` under `kulcs`, as Sha256Hex gives a digest.
std::string HmacSha256Hex(std::string_view kulcs, std::string_view adat);

// True when `alairasHex` (128 hexadecimal digits) is a valid Ed25519 signature of `uzenet`
// under `publikusKulcsHex` (64 hexadecimal digits). Anything malformed is simply not valid.
bool AlairasErvenyes(const std::string& publikusKulcsHex, std::string_view uzenet, const std::string& alairasHex);

}  // namespace platform
