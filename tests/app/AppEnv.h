#pragma once
// Fixture of the main window's tests: the program runs in its program folder P, and the
// current folder is put back afterwards (the company opening changes it).
#include <unistd.h>

#include <string>
#include <vector>

#include "app/FoformUnit.h"
#include "core/files/Record.h"
#include "kit/TestEnv.h"
#include "masterdata/Rekordok.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "payout/posting/KontirReferencia.h"
#include "platform/Os.h"

namespace apptest {

// The version the main window shows: 5.16 and the month and day of the build date compiled in.
inline std::string SajatVerzio() {
  const std::string d = ForditasDatum();
  return "5.16." + d.substr(5, 2) + d.substr(8, 2);
}

class AppEnv : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    eredeti = buf;
    ASSERT_EQ(platform::os::ChangeDir(P), 0);
    Kapcsolatok().telepitesiMappa = [this] { return P; };
    Kapcsolatok().alkalmazasLeallitas = [this] { ++leallitas; };
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(eredeti.c_str()), 0);
    kit::TestEnv::TearDown();
  }
  // The reference files the program ships, in its program folder as an installation has them:
  // the start stops without them.
  void SzallitottFajlok() {
    ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", P);
    KontirReferenciaIras(std::string(SALVIX_SOURCE_DIR) + "/data", P);
  }
  std::string eredeti;
  int leallitas = 0;
};

// A wage-item line with the code padded to 8 as the editor stores it.
inline JRtype Jogcim(const std::string& kod, double erteke = 0, bool alapjc = false, const std::string& nev = "") {
  JRtype j;
  j.kod = kod + std::string(kod.size() < 8 ? 8 - kod.size() : 0, ' ');
  j.erteke = erteke;
  j.alapjc = alapjc;
  j.nev = nev;
  return j;
}

template <class R>
void RekordokIrasa(const std::string& path, std::vector<R> recs) {
  std::vector<uint8_t> all;
  for (auto& r : recs) {
    auto b = r.ToBytes();
    all.insert(all.end(), b.begin(), b.end());
  }
  kit::WriteBytes(path, all);
}

template <class R>
std::vector<R> RekordokOlvasasa(const std::string& path) {
  auto b = kit::ReadBytes(path);
  std::vector<R> out;
  for (size_t i = 0; i + R::kSize <= b.size(); i += R::kSize) {
    R r;
    r.FromBytes(&b[i]);
    out.push_back(r);
  }
  return out;
}

inline std::vector<std::string> Kodok(const std::string& path) {
  std::vector<std::string> out;
  for (const auto& j : RekordokOlvasasa<JRtype>(path)) out.push_back(j.kod);
  return out;
}

}  // namespace apptest
