#include "payout/posting/KontirReferencia.h"

#include <set>
#include <sstream>

#include "core/files/RecordFile.h"
#include "masterdata/Rekordok.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "payout/Rekordok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

const std::vector<std::string>& KontirSzarmaztatottKodok() {
  static const std::vector<std::string> kodok{"BANK    ", "TKOT    ", "BETS    ", "EFKI    ", "EFKT    ",
                                              "CAFSZJA ", "CAFEHO  ", "4103    ", "REHABKED"};
  return kodok;
}

namespace {

std::string Nyes(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

std::string KontirReferenciaIras(const std::string& forrasMappa, const std::string& celMappa, const std::string& ev) {
  const std::string forras = os::Join(os::Join(forrasMappa, "reference"), "KONT" + ev + ".txt");
  std::istringstream sorok{ReferenciaFajlTartalma(forras)};
  auto hiba = [&](int n, const std::string& mi) { throw ReferenciaForrasHiba(forras + ":" + std::to_string(n) + ": " + mi); };

  std::vector<KONTtype> szabalyok;
  std::set<std::string> kodok;
  std::string sor;
  for (int n = 1; std::getline(sorok, sor); ++n) {
    const std::string t = Nyes(sor);
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> m;
    std::istringstream ms(t);
    for (std::string mezo; std::getline(ms, mezo, '|');) m.push_back(platform::Utf8ToCp1250(Nyes(mezo)));
    if (m.size() != 4) hiba(n, "négy mező kell: kód | szöveg | tartozik | követel");
    if (m[0].empty() || m[0].size() > 8) hiba(n, "a kód 1..8 karakter");
    if (m[1].size() > 50) hiba(n, "a szöveg legfeljebb 50 karakter");
    if (m[2].empty() || m[2].size() > 8 || m[3].empty() || m[3].size() > 8) hiba(n, "a számla 1..8 karakter");
    KONTtype r;
    r.kod = KontKod(m[0]);
    r.nev = m[1];
    r.tartozik = m[2];
    r.kovetel = m[3];
    if (!kodok.insert(r.kod).second) hiba(n, "kétszer szereplő kód: " + m[0]);
    szabalyok.push_back(r);
  }
  std::vector<std::string> kellenek = KontirSzarmaztatottKodok();
  for (const JRtype& j : ReadAllRecords<JRtype>(os::Join(celMappa, "JOGC" + ev + ".DTA")))
    if (j.nev.empty() || j.nev[0] != '\\') kellenek.push_back(KontKod(j.kod));
  for (const std::string& k : kellenek)
    if (!kodok.count(k)) throw ReferenciaForrasHiba(forras + ": nincs szabálya a(z) " + Nyes(k) + " kódnak");

  const std::string nev = "KONT" + ev + ".DTA";
  RecordFile f(KONTtype::kSize);
  f.Assign(os::Join(celMappa, nev));
  f.Rewrite();
  for (KONTtype& r : szabalyok) f.Write(r);
  f.Close();
  return nev;
}
