#include "platform/Alairas.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <new>
#include <vector>

namespace platform {

namespace {

int HexJegy(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool HexbolBajtok(std::string_view hex, size_t hossz, std::vector<unsigned char>& ki) {
  // Blanks and a line end around the digits (a key pasted into the settings) do not matter.
  while (!hex.empty() && (hex.front() == ' ' || hex.front() == '\t')) hex.remove_prefix(1);
  while (!hex.empty() && (hex.back() == ' ' || hex.back() == '\t' || hex.back() == '\r' || hex.back() == '\n'))
    hex.remove_suffix(1);
  if (hex.size() != hossz * 2) return false;
  ki.resize(hossz);
  for (size_t i = 0; i < hossz; ++i) {
    const int a = HexJegy(hex[2 * i]), b = HexJegy(hex[2 * i + 1]);
    if (a < 0 || b < 0) return false;
    ki[i] = static_cast<unsigned char>(a * 16 + b);
  }
  return true;
}

std::string HexJegyek(const unsigned char* md, unsigned int n) {
  static const char* jegyek = "0123456789abcdef";
  std::string ki;
  for (unsigned int i = 0; i < n; ++i) {
    ki += jegyek[md[i] >> 4];
    ki += jegyek[md[i] & 15];
  }
  return ki;
}

EVP_MD_CTX* Ctx(void* p) { return static_cast<EVP_MD_CTX*>(p); }

}  // namespace

std::string Sha256Hex(std::string_view adat) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(adat.data(), adat.size(), md, &n, EVP_sha256(), nullptr);
  return HexJegyek(md, n);
}

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
  if (!ctx_ || EVP_DigestInit_ex(Ctx(ctx_), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
}

Sha256::~Sha256() { EVP_MD_CTX_free(Ctx(ctx_)); }

void Sha256::Hozzaad(std::string_view adat) { EVP_DigestUpdate(Ctx(ctx_), adat.data(), adat.size()); }

std::string Sha256::Hex() {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(Ctx(ctx_), md, &n);
  EVP_DigestInit_ex(Ctx(ctx_), EVP_sha256(), nullptr);
  return HexJegyek(md, n);
}

std::string HmacSha256Hex(std::string_view kulcs, std::string_view adat) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!HMAC(EVP_sha256(), kulcs.data(), static_cast<int>(kulcs.size()),
            reinterpret_cast<const unsigned char*>(adat.data()), adat.size(), md, &n))
    throw std::bad_alloc();
  return HexJegyek(md, n);
}

bool AlairasErvenyes(const std::string& publikusKulcsHex, std::string_view uzenet, const std::string& alairasHex) {
  std::vector<unsigned char> kulcs, alairas;
  if (!HexbolBajtok(publikusKulcsHex, 32, kulcs) || !HexbolBajtok(alairasHex, 64, alairas)) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pk(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, kulcs.data(), kulcs.size()), EVP_PKEY_free);
  if (!pk) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pk.get()) != 1) return false;
  return EVP_DigestVerify(ctx.get(), alairas.data(), alairas.size(),
                          reinterpret_cast<const unsigned char*>(uzenet.data()), uzenet.size()) == 1;
}

}  // namespace platform
