#pragma once
// The maker's update folder for the update tests: a loopback HTTP server holding the version
// file, the signed file list and the files, and the installation's settings pointing at it.
#include <sys/time.h>
#include <utime.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/HelyiSzerver.h"
#include "kit/TestEnv.h"
#include "platform/Alairas.h"
#include "platform/Atvitel.h"
#include "platform/Os.h"

namespace frissites {

struct Kiadott {
  std::string tavoli, helyi, datum, tartalom;
};

class FrissitesTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    ProgramDatum = "2015.01.12";
    Beallitas("");
    platform::AtvitelCsere(platform::CurlAtvitel({3, 3, 20}));
  }
  void TearDown() override {
    platform::AtvitelCsere(nullptr);
    TestEnv::TearDown();
  }
  // telepites.txt pointing at the test server and trusting the test key, plus `tobb` lines.
  void Beallitas(const std::string& tobb) {
    kit::WriteText(P + "/telepites.txt", "frissites_cim = " + szerver.Cim() + "\nfrissites_kulcs = " +
                                             kulcs.PublikusHex() + "\n" + tobb);
    TelepitesiBeallitasokBetoltese();
  }
  // Publishes the files on the server with a list signed by the maker's key (or by `alairo`)
  // that names `verzio` (none when empty).
  std::string Kiadas(const std::vector<Kiadott>& fajlok, const std::string& verzio = "5.16.0120",
                     const kit::AlairoKulcs* alairo = nullptr) {
    std::string lista;
    for (const Kiadott& f : fajlok) {
      lista += f.tavoli + "\t" + f.helyi + "\t" + f.datum + "\t" + platform::Sha256Hex(f.tartalom) + "\r\n";
      szerver.Fajl(std::string("/update/svx2015/") + f.tavoli, f.tartalom);
    }
    if (!verzio.empty()) lista += "verzio\t" + verzio + "\r\n";
    ListaKiadas(lista, (alairo ? *alairo : kulcs).Alairas(lista));
    return lista;
  }
  void ListaKiadas(const std::string& lista, const std::string& alairas) {
    szerver.Fajl("/update/svx2015/filelist.txt", lista);
    szerver.Fajl("/update/svx2015/filelist.sig", alairas);
  }
  // Sets the modification time of a local file to noon of `datum` (yyyy.mm.dd).
  static void Datum(const std::string& path, const std::string& datum) {
    std::tm tm{};
    tm.tm_year = std::stoi(datum.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(datum.substr(5, 2)) - 1;
    tm.tm_mday = std::stoi(datum.substr(8, 2));
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    utimbuf u{std::mktime(&tm), std::mktime(&tm)};
    ::utime(platform::os::ToSystemPath(path).c_str(), &u);
  }

  kit::HttpSzerver szerver;
  kit::AlairoKulcs kulcs;
};

}  // namespace frissites
