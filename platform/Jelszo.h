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

// The yescrypt setting every digest of the program is made and checked with: the library's
// standard cost, written out so that a later change of the library's default cannot make
// stored digests unverifiable. The digest text does not carry the cost, so one cost holds for
// a whole run.
inline constexpr const char* kProgramJelszoKoltseg = "$y$j9T$";

// For the test programs only, before their first digest: a check at the program's cost takes
// tens of milliseconds, which the hundreds of operator tests would pay over and over; `false`
// puts the program's cost back. The program itself never calls this.
void OlcsoJelszoKoltsegTesztekhez(bool olcso);

// The setting in force, kProgramJelszoKoltseg unless the test programs lowered it.
const char* JelszoKoltseg();

}  // namespace platform
