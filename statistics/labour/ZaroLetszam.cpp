/*
 * Counts the relationships on the staff at the end of a quarter by the first digit of their
 * occupation code and prints the table. NevesZaroLetszam loads a reduced set of master data,
 * passes it to ZaroLetszamSzamitas and prints the result once the count is complete. The count
 * itself touches no print state, so it can be run on any TorzsAdatok whose index is built.
 */
#include "statistics/labour/ZaroLetszam.h"

#include <cctype>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "masterdata/AdatFajlok.h"

// Quarters outside 1 to 4 are pulled to the nearest end: 0 gives ".03.31" and 7 gives ".12.31".
std::string NegyedevVege(const std::string& ev, int negyedev) {
  static const char* const vegek[] = {".03.31", ".06.30", ".09.30", ".12.31"};
  return ev + vegek[negyedev < 1 ? 0 : negyedev > 4 ? 3 : negyedev - 1];
}

// Only the first character after trimming matters: "7511" gives 7, "0110" gives 10, and "x12" or
// an empty code gives 0.
int FeorSor(const std::string& feor) {
  const std::string f = Levag(feor);
  // An empty or mistyped code has no major group of its own; the caller decides where it counts.
  if (f.empty() || !std::isdigit(static_cast<unsigned char>(f[0]))) return 0;
  const int g = f[0] - '0';
  return g == 0 ? 10 : g;
}

int ZaroLetszamEredmeny::Osszes() const {
  int n = 0;
  // Row numbers are the indices, so slot 0 is unused and left out of the sum.
  for (int s = 1; s <= 10; ++s) n += sorok[s];
  return n;
}

ZaroLetszamEredmeny ZaroLetszamSzamitas(int negyedev, const std::string& irszam, const TorzsAdatok& torzs,
                                        const std::function<void(int)>& csik) {
  ZaroLetszamEredmeny r;
  const std::string vege = NegyedevVege(AdatEv, negyedev);
  const size_t n = torzs.jogviszonyok.size();
  for (size_t i = 0; i < n; ++i) {
    if (csik) csik(static_cast<int>(KerekitParosra(100.0 * static_cast<double>(i) / static_cast<double>(n))));
    const JVtype& jv = torzs.jogviszonyok[i];
    // The job entry of the closing day decides both the postcode filter and the row, even if the
    // relationship had another one earlier in the quarter.
    const JVMtype m = torzs.MunkaDatumra(jv, vege);
    if (!irszam.empty() && !m.mhirsz.starts_with(irszam)) continue;
    // Dates are compared as text, which works because "yyyy.mm.dd" sorts in calendar order;
    // starting on the closing day itself still counts.
    if (jv.belep > vege) continue;
    // Leaving on the quarter's last day is no longer being on the staff at its close.
    if (!DatumUres(jv.kilep) && jv.kilep <= vege) continue;
    if (jv.jelleg == 19 || KimaradoJelleg(jv.jelleg, m, false)) continue;
    // Without a usable code the relationship still belongs to the staff: the return counts it in
    // row 10, so that the rows add up to the total, and the note under the table names how many.
    int sor = FeorSor(m.FEOR);
    if (sor == 0) {
      ++r.ismeretlen;
      sor = 10;
    }
    ++r.sorok[sor];
  }
  return r;
}

namespace {

const char* const kCsoportok[] = {
    "Törvényhozók, igazgatási, érdekképviseleti vezetők, gazdasági vezetők",
    "Felsőfokú képzettség önálló alkalmazását igénylő foglalkozások",
    "Egyéb, felsőfokú vagy középfokú képzettséget igénylő foglalkozások",
    "Irodai és ügyviteli (ügyfélforgalmi) jellegű foglalkozások",
    "Szolgáltatási jellegű foglalkozások",
    "Mezőgazdasági és erdőgazdálkodási foglalkozások",
    "Ipari és építőipari foglalkozások",
    "Gépkezelők, összeszerelők, járművezetők",
    "Szakképzettséget nem igénylő (egyszerű) foglalkozások",
    "Fegyveres szervek foglalkozásai",
};

const std::string kVonal = "      " + std::string(73, '-');

// The relationships and job entries with only the fields the count looks at, read where they lie:
// the employees are not needed at all.
TorzsAdatok ZaroLetszamTorzs() {
  using J = JVtype;
  using M = JVMtype;
  // The readers are static, so their field lists are put together once. A field missing from these
  // lists is not read from the file, so a count that starts to use another field needs it added
  // here.
  static const MezoOlvaso<J> jogviszony = MezoOlvaso<J>()("ssz", &J::ssz)("jvssz", &J::jvssz)("jelleg", &J::jelleg)(
      "belep", &J::belep)("kilep", &J::kilep);
  static const MezoOlvaso<M> munka = MezoOlvaso<M>()("ssz", &M::ssz)("jvssz", &M::jvssz)("JVMssz", &M::JVMssz)(
      "JVMkezd", &M::JVMkezd)("JVMvege", &M::JVMvege)("mido", &M::mido)("mhirsz", &M::mhirsz)("FEOR", &M::FEOR);
  TorzsAdatok t;
  t.jogviszonyok = jogviszony.Mind(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  t.munkak = munka.Mind(FrissHelyiMasolat(Utvonal(kJOGVMUNKfajl)));
  // Comes after both tables are filled, as the index is made from them.
  t.Indexeles();
  return t;
}

}  // namespace

void NevesZaroLetszam(int negyedev, const std::string& irszam, const std::function<void(int)>& csik) {
  // The temporary master data lives until this statement ends, long enough for the count that
  // takes it by reference.
  const ZaroLetszamEredmeny r = ZaroLetszamSzamitas(negyedev, irszam, ZaroLetszamTorzs(), csik);
  static const char* const cimkek[] = {"I. negyedév  ", "II. negyedév ", "III. negyedév", "IV. negyedév "};
  NyomtatasKezdes();
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod8 + "         Negyedéves zárólétszám" + NyomtKod9);
  NyomtatFile.WriteLn();
  // Pulled into range just as in NegyedevVege, so the printed quarter agrees with the date counted
  // for.
  NyomtatFile.WriteLn("      Időszak: " + std::string(cimkek[negyedev < 1 ? 0 : negyedev > 4 ? 3 : negyedev - 1]) +
                      "                                 Dátum: " + MunkaDatum);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn("      SSz. Foglalkozási főcsoport száma és megnevezése                  Tev.ben");
  NyomtatFile.WriteLn("                                                                     résztvevők");
  NyomtatFile.WriteLn(kVonal);
  // Rows run from 1 while kCsoportok starts at 0, hence `s - 1`: row 10 prints the tenth name.
  for (int s = 1; s <= 10; ++s)
    NyomtatFile.WriteLn("      " + JobbraIgazit("3." + std::to_string(s), 4) + " " + JobbraIgazit(std::to_string(s), 2) +
                        " " + BalraIgazitVag(kCsoportok[s - 1], 60) + " " + JobbraIgazit(std::to_string(r.sorok[s]), 4));
  NyomtatFile.WriteLn(kVonal);
  NyomtatFile.WriteLn("      A szervezet tevékenységében résztvevők összlétszáma:                 " +
                      JobbraIgazit(std::to_string(r.Osszes()), 4));
  // These relationships are in row 10 and in the total already; the note only tells how many they
  // are.
  if (r.ismeretlen > 0) {
    std::string sor = "      - a 10. sorból hiányzó vagy hibás FEOR-számmal:";
    // 75 is where the counts start in the rows above: 6+4+1+2+1+60+1.
    sor.resize(75, ' ');
    NyomtatFile.WriteLn(sor + JobbraIgazit(std::to_string(r.ismeretlen), 4));
  }
  NyomtatFile.Lapdobas();
  if (csik) csik(0);
  NyomtatasVege();
}
