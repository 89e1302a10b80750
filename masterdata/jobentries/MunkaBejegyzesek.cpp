#include "masterdata/jobentries/MunkaBejegyzesek.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/text/UresMezo.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"

namespace {

KulcsEgyezes MunkaKulcs(int32_t ssz, int32_t jvssz, int32_t JVMssz) {
  return Kulcs<JVMtype>(
      [=](const JVMtype& m) { return m.ssz == ssz && m.jvssz == jvssz && m.JVMssz == JVMssz; });
}

std::vector<JVMtype> Bejegyzesek(RecordFile& f) {
  std::vector<JVMtype> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    JVMtype m;
    m.FromBytes(raw.data());
    v.push_back(m);
  }
  return v;
}

}  // namespace

const char* const kMunkaListaFejlec =
    " Kód Érvényesség időtartam FEOR     Munkakör             Heti óra  MHirsz. MH neve";

std::string MunkaListaSor(const JVMtype& m, int64_t n) {
  return JobbraIgazit(std::to_string(m.JVMssz), 4) + " " + UresMezoNelkul(m.JVMkezd) + " " + UresMezoNelkul(m.JVMvege) + " " +
         BalraIgazit(m.FEOR, 8) + " " + BalraIgazitVag(m.munkakor, 20) + " " + SzamFormaz(8, 2, m.hetiora) + " " +
         BalraIgazitVag(m.mhirsz, 8) + " " + BalraIgazitVag(m.mhnev, 30) + "   " + ListLine("", n);
}

std::vector<MunkaListaTetel> MunkaLista(const std::string& utvonal, int32_t ssz, int32_t jvssz) {
  std::vector<MunkaListaTetel> v;
  RecordFile f(JVMtype::kSize);
  f.Assign(utvonal);
  if (!OpenExisting(f)) return v;
  OpenForBlock z(f);
  const auto rekordok = Bejegyzesek(f);
  for (size_t n = 0; n < rekordok.size(); ++n) {
    const JVMtype& m = rekordok[n];
    if (m.ssz == ssz && m.jvssz == jvssz) v.push_back({MunkaListaSor(m, static_cast<int64_t>(n)), m.JVMssz});
  }
  return v;
}

std::optional<std::string> HetiOraNapibol(const std::string& napi) {
  const double d = SzamErtek(napi);
  if (d >= 20) return std::nullopt;
  return NullaFeltolt(std::to_string(KerekitParosra(d * 5)), 2);
}

std::optional<int> FmodFeorbol(const std::string& feor) {
  const std::string k = Levag(feor);
  if (k.empty()) return std::nullopt;
  return k[0] < '5' ? 1 : 0;
}

VisszairasEredmeny MunkaBejegyzesVisszairas(JVMtype& m, int64_t& pozicio, OlvasottRekord<JVMtype>& olvasott) {
  const auto elotte = olvasott.varhato;
  VisszairasEredmeny e;
  {
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
    JOGVMUNKnyitas();
    OpenForBlock z(JOGVMUNKfile);
    e = RekordVisszairas(JOGVMUNKfile, pozicio, m, MunkaKulcs(m.ssz, m.jvssz, m.JVMssz), olvasott);
  }
  // The daily hours, the pay method, the wage: what the relationship's calculations read of the
  // entry changed, and they follow, whichever window saved it.
  if (e == VisszairasEredmeny::Irva) {
    const auto utana = m.ToBytes();
    JogviszonySzamfejteseiKovetese(m.ssz, m.jvssz, {elotte.begin(), elotte.end()}, {utana.begin(), utana.end()},
                                   "A jogviszony kiegészítő adatainak");
  }
  return e;
}

void MunkaBejegyzesFelvetel(JVMtype& m, int64_t& pozicio) {
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  OpenForBlock z(JOGVMUNKfile);
  // The numbers and the append are one step: two workstations adding at once get numbers each.
  RekordIrasLepes lepes(JOGVMUNKfile);
  int32_t egyedi = 0, sorszam = 0;
  for (const JVMtype& d : Bejegyzesek(JOGVMUNKfile)) {
    egyedi = std::max(egyedi, d.egyediSsz);
    if (d.ssz == m.ssz && d.jvssz == m.jvssz) sorszam = std::max(sorszam, d.JVMssz);
  }
  m.egyediSsz = egyedi + 1;
  m.JVMssz = sorszam + 1;
  pozicio = RekordHozzafuzes(JOGVMUNKfile, m);
  z.Close();
}

MunkaTorlesEredmeny MunkaBejegyzesTorles(int64_t n, int32_t ssz, int32_t jvssz, int32_t JVMssz,
                                         const std::string& azon) {
  // Closing the gap rewrites the file: no other workstation may write it meanwhile.
  ExclusiveLock zar(CegUtvonal());
  const KulcsEgyezes kulcs = MunkaKulcs(ssz, jvssz, JVMssz);
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  {
    OpenForBlock z(JOGVMUNKfile);
    n = RekordUjrakeres(JOGVMUNKfile, n, kulcs);
    if (n < 0) return {MunkaTorlesEredmeny::NemTalalhato, 0};
    JOGVMUNKfile.Seek(n);
    JOGVMUNKfile.Read(JOGVMUNKrek);
  }
  if (const int ho = RogzitettHonap(ssz, jvssz, JVMssz); ho > 0) return {MunkaTorlesEredmeny::Rogzitett, ho};
  TarbaIrasEgyszer(EvFajl("TORLJOGVMUNK.DTA"), JOGVMUNKrek);
  JOGVMUNKnyitas();
  OpenForBlock z(JOGVMUNKfile);
  if (!RekordTorlesKulccsal(JOGVMUNKfile, n, kulcs)) return {MunkaTorlesEredmeny::NemTalalhato, 0};
  z.Close();
  HNirasValtozasUtan("JV kieg. törlése: (" + std::to_string(ssz) + ") " + azon);
  return {MunkaTorlesEredmeny::Torolve, 0};
}
