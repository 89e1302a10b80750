#pragma once
// Salted one-way digests of operator passwords. The text form fits the 30-character password
// field of the operator file: a method letter, the salt and the start of the yescrypt hash.
#include <string>

namespace platform {

// Length of the digest text: exactly what the operator file's password field holds.
inline constexpr size_t kJelszoKivonatHossz = 30;

// A new digest of `jelszo` with a fresh random salt: the same password gives a different
// text every time.
std::string JelszoKivonat(const std::string& jelszo);

// True when `kivonat` (blanks around it are ignored) has the form of our digests, so that this
// installation can check a password against it.
bool JelszoKivonatE(const std::string& kivonat);

// True when `kivonat` (blanks around it are ignored) is a digest made of `jelszo`. A text
// that is not a digest of ours matches no password.
bool JelszoEgyezik(const std::string& jelszo, const std::string& kivonat);

}  // namespace platform
