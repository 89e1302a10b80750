#include "masterdata/bankaccounts/BankszamlaAdatok.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"

namespace {

// Opens the file of employee `ssz` in `DOLGBANKfile` for the block.
void BankMegnyitas(int32_t ssz) {
  DOLGBANKfile.Assign(BankFajl(ssz));
  DOLGBANKnyitas();
}

}  // namespace

std::string BankFajl(int32_t ssz) { return ssz == 0 ? HelyiCegUtvonal() + "/dbmunk.dta" : EvFajl("DOLGBANK.DTA"); }

std::string BankTorloltFajl() { return EvFajl("DBANTORL.DTA"); }

const char* const kBankListaFejlec = "Bankszámla száma          Érvényesség kezd/vége Fix összeg Százalékos DEV";

std::string BankListaSor(const DBtype& r, int64_t n) {
  return ListLine(SzamlaszamKiirva(r.szla) + " " + r.kezd + "-" + r.vege + " " + SzamFormaz(9, 0, r.fixft) + " " +
                      SzamFormaz(6, 2, r.szaz) + "%    " + r.dev + "      ",
                  n);
}

std::vector<BankszamlaTetel> Bankszamlak(int32_t ssz) {
  std::vector<BankszamlaTetel> v;
  BankMegnyitas(ssz);
  OpenForBlock z(DOLGBANKfile);
  const auto rekordok = ReadAllRecordsRaw(DOLGBANKfile);
  z.Close();
  for (size_t n = 0; n < rekordok.size(); ++n) {
    BankszamlaTetel t;
    t.rekord.FromBytes(rekordok[n].data());
    t.n = static_cast<int64_t>(n);
    if (ssz == 0 || t.rekord.ssz == ssz) v.push_back(t);
  }
  return v;
}

float SzazalekOsszeg(const std::vector<BankszamlaTetel>& szamlak) {
  const DBtype mentettSzamla = DOLGBANKrek;
  const bool mentettTiltas = JOGVISZrek.banktilt;
  JOGVISZrek.banktilt = false;
  const std::string honap = MunkaDatum.substr(0, 7);
  float osszeg = 0;
  for (const auto& t : szamlak) {
    DOLGBANKrek = t.rekord;
    if (t.rekord.szaz != 0 && BankszamlaErvenyes(honap)) osszeg += t.rekord.szaz;
  }
  JOGVISZrek.banktilt = mentettTiltas;
  DOLGBANKrek = mentettSzamla;
  return osszeg;
}

bool SzazalekTullepes(const std::vector<BankszamlaTetel>& szamlak) {
  // Percentages are typed to the hundredth; their single-precision sum may land a hair above 100
  // for a split that is exactly 100 (0.01 + 64.41 + 35.58), which must not be refused.
  return Kerekit(2, SzazalekOsszeg(szamlak)) > 100.0;
}

DBtype UjBankszamla(int32_t ssz) {
  DOLGBANKalapertek();
  DBtype r = DOLGBANKrek;
  r.ssz = ssz;
  r.szaz = 100;
  r.kezd = MunkaDatum;
  return r;
}

std::string Devizanem(const std::string& dev) {
  const std::string d = Levag(dev);
  return d.size() == 3 ? d : "HUF";
}

void BankszamlaIgazitas(DBtype& r) {
  r.szla = BalraIgazit(r.szla, 26).substr(0, 26);
  r.IBAN = BalraIgazit(r.IBAN, 34).substr(0, 34);
  r.bnev = BalraIgazitVag(r.bnev, 36);
  r.bcim = BalraIgazitVag(r.bcim, 36);
  r.dev = Devizanem(r.dev);
}

void BankszamlaFelvetel(DBtype& r) {
  BankMegnyitas(r.ssz);
  OpenForBlock z(DOLGBANKfile);
  RekordHozzafuzes(DOLGBANKfile, r);
  z.Close();
  HNirasValtozasUtan("Bankszámla felvitele: (" + std::to_string(r.ssz) + ")");
}

std::string SzamlaJegyek(const std::string& szla) {
  std::string j;
  for (char c : szla)
    if (c >= '0' && c <= '9') j += c;
  return j;
}

VisszairasEredmeny BankszamlaVisszairas(DBtype& r, int64_t& n, OlvasottRekord<DBtype>& olvasott) {
  DBtype eredeti;
  eredeti.FromBytes(olvasott.olvasott.data());
  BankMegnyitas(eredeti.ssz);
  OpenForBlock z(DOLGBANKfile);
  // An account has no key of its own: changed meanwhile, it is still the employee's account of
  // the same number.
  const std::string jegyek = SzamlaJegyek(eredeti.szla);
  const VisszairasEredmeny e = RekordVisszairas(DOLGBANKfile, n, r, Kulcs<DBtype>([&](const DBtype& d) {
    return d.ssz == eredeti.ssz && !jegyek.empty() && SzamlaJegyek(d.szla) == jegyek;
  }), olvasott);
  z.Close();
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Bankszámla módosítása: (" + std::to_string(eredeti.ssz) + ")");
  return e;
}

std::function<std::vector<std::string>(int32_t ssz, const std::vector<DBtype>& szamlak)>
    BankszamlaKuldetlenUtalasai;

BankMuveletEredmeny BankszamlaTorles(const DBtype& eredeti, int64_t n) {
  // Closing the gap rewrites the whole file: no other workstation may write meanwhile.
  ExclusiveLock zar(CegUtvonal());
  BankMegnyitas(eredeti.ssz);
  OpenForBlock z(DOLGBANKfile);
  // The two accounts are found and swapped as one step beside the sheets' write-backs: a save
  // between would land on the other account's place.
  RekordIrasLepes lepes(DOLGBANKfile);
  const KulcsEgyezes kulcs = AzonosBajtok(eredeti);
  n = RekordUjrakeres(DOLGBANKfile, n, kulcs);
  if (n < 0) return BankMuveletEredmeny::NemTalalhato;
  if (eredeti.ssz != 0) TarbaIrasEgyszer(BankTorloltFajl(), eredeti);
  RekordTorles(DOLGBANKfile, n);
  z.Close();
  HNirasValtozasUtan("Bankszámla törlése: (" + std::to_string(eredeti.ssz) + ")");
  return BankMuveletEredmeny::Kesz;
}

bool BankszamlaMozgatas(const DBtype& eredeti, int64_t n, bool fel) {
  BankMegnyitas(eredeti.ssz);
  OpenForBlock z(DOLGBANKfile);
  // The two accounts are found and swapped as one step beside the sheets' write-backs: a save
  // between would land on the other account's place.
  RekordIrasLepes lepes(DOLGBANKfile);
  const KulcsEgyezes kulcs = AzonosBajtok(eredeti);
  n = RekordUjrakeres(DOLGBANKfile, n, kulcs);
  if (n < 0) return false;
  // The neighbour is the employee's own previous or next account, wherever it lies in the file.
  const auto rekordok = ReadAllRecordsRaw(DOLGBANKfile);
  int64_t szomszed = -1;
  if (fel) {
    for (int64_t i = n - 1; i >= 0 && szomszed < 0; --i)
      if (rec::GetI32(rekordok[static_cast<size_t>(i)].data()) == eredeti.ssz) szomszed = i;
  } else {
    for (int64_t i = n + 1; i < static_cast<int64_t>(rekordok.size()) && szomszed < 0; ++i)
      if (rec::GetI32(rekordok[static_cast<size_t>(i)].data()) == eredeti.ssz) szomszed = i;
  }
  if (szomszed < 0) return false;
  RekordCsere(DOLGBANKfile, n, szomszed);
  z.Close();
  HNirasValtozasUtan("Bankszámlák sorrendje: (" + std::to_string(eredeti.ssz) + ")");
  return true;
}
