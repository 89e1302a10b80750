#include "payout/transfers/UtalasOsszesito.h"

#include "payroll/engine/SzamfejtesAlapja.h"
#include "ui/Messages.h"

#include <algorithm>

#include <cstdio>
#include <set>
#include <type_traits>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/AdatFajlKatalogus.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Torzsadatok.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasTabla.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {

// The path a shared file variable was pointed at when the company was opened.
std::string Hol(const RecordFile& f, const std::string& alap) { return f.Path().empty() ? alap : f.Path(); }

using JvKulcs = std::tuple<int32_t, int32_t>;

bool VanSzamla(const std::string& szamla) { return !Levag(szamla).empty() && szamla != UresSzamla; }

// What the summary reads of the company: the master data and the month's work-number split,
// each read once.
struct Adatok : Torzsadatok {
  std::vector<MSZHtype> megosztas;
  RendezettHelyek<int32_t> dolgozoJogviszonyai;
};

Adatok Beolvasas(int honap) {
  Adatok a;
  // The summary prints nothing of an employee but the name.
  static_cast<Torzsadatok&>(a) = Torzsadatok::Beolvasas(true, true);
  a.megosztas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(MSZHFajl(honap)));
  const size_t jSsz = EgeszMezoHelye<JVtype>("ssz");
  a.dolgozoJogviszonyai =
      RendezettHelyek<int32_t>(a.jogviszonyok.size(), [&](size_t i) { return a.jogviszonyok.Egesz(i, jSsz); });
  return a;
}

const char* const kNincsDolgozo = "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

using Szamitas = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// What the summary takes of the month's item lines, read once: the fund payments ("22", "32")
// and, for each calculation, its items paid apart from the net (`KulonTetelekOsszege`).
struct HaviTetelek {
  std::vector<TetelAdat> penztari;
  std::unordered_map<Szamitas, KulonTetelek, RecordKeyHash> kulon;
};

HaviTetelek TetelekOlvasasa(int honap) {
  HaviTetelek h;
  // Each line is summed on its own and added to its calculation's, in file order: the same
  // additions as the rule makes over the calculation's lines together.
  std::vector<JRtype> egy(1);
  TetelekBejarasa(FrissHelyiMasolat(BERDutvonal(honap)), [&](const TetelAdat& t) {
    if (t.kod.starts_with("22") || t.kod.starts_with("32")) h.penztari.push_back(t);
    egy[0].kod = t.kod;
    egy[0].sz_ert = t.sz_ert;
    const KulonTetelek k = KulonTetelekOsszege(egy);
    // A line that adds nothing leaves its calculation's sums as they are: most lines do.
    if (k.kulon == 0 && k.cafeteria == 0) return;
    KulonTetelek& osszes = h.kulon[Szamitas{t.ssz, t.jvssz, t.JVMssz, t.hanyadik}];
    osszes.kulon += k.kulon;
    osszes.cafeteria += k.cafeteria;
  });
  return h;
}

// --- State transfers ---

AllamiSzakasz Allami(const UtalasOsszesitoOpciok& o, const std::vector<UTALtype>& sorok) {
  AllamiSzakasz s;
  s.ezres = o.ezerFt;
  s.ezresFejlec = o.ezerFt && o.munkaszam.empty();
  const size_t h = static_cast<size_t>(o.honap - 1);

  // The correction of line 1 stands for the whole table in the note of its rules.
  double elsoKorrekcio = 0;
  for (const UTALtype& r : sorok) {
    const int n = UtalasSorSzama(r);
    if (n == 0) {
      ui::ShowMessage("Hiba: " + r.kod + " sor az utalás listában.");
      continue;
    }
    if (n == 1) elsoKorrekcio = r.ertek[h][utal::Korrekcio] + r.ertek[h][utal::Revizio];
  }
  if (s.ezres && elsoKorrekcio != 0)
    s.megjegyzes = std::string(" (") + (elsoKorrekcio > 0 ? "+" : "") + std::to_string(static_cast<long long>(Kerekit(0, elsoKorrekcio))) + "e)";

  for (const UTALtype& eredeti : sorok) {
    UTALtype r = eredeti;
    const int n = UtalasSorSzama(r);
    auto& e = r.ertek[h];
    if (r.kod.starts_with("6.") && o.honap >= 2) {
      // The withheld health contribution is paid no more; an amount there means an old table.
      if (e[utal::Havi] > 0)
        ui::ShowMessage("Nem volt frissítve az EHO bankszámlaszáma a táblázatban! Futtassa újra a Havi utalások "
                        "rögzítése pontban a \"Feltöltés\"-t!");
      e.fill(0);
    }
    AllamiTetel t;
    t.sor = n;
    t.adonem = r.adonem;
    t.nev = r.nev;
    t.szamla = r.szamla;
    if (EVsor(n)) {
      // The sole traders' revision is kept in forints, as the register's editor takes it.
      t.osszeg = e[utal::Havi] + e[utal::Revizio];
      s.ev.push_back(t);
      continue;
    }
    t.osszeg = s.ezres ? (e[utal::Utalando] + e[utal::Revizio]) * 1000 : e[utal::Havi] + 1000 * e[utal::Revizio];
    if (s.ezres && e[utal::Korrekcio] > 0) t.korrekcio = "+1";
    if (s.ezres && e[utal::Korrekcio] < 0) t.korrekcio = "-1";
    s.fo.push_back(t);
    s.osszesen += t.osszeg;
  }
  bool vanEV = false;
  for (const AllamiTetel& t : s.ev) vanEV = vanEV || t.osszeg != 0;
  if (!vanEV) s.ev.clear();
  for (const AllamiTetel& t : s.ev) {
    s.osszesen += t.osszeg;
    s.evOsszesen += t.osszeg;
  }
  return s;
}

// --- Fund payments ---

template <class Tag>
PenztarSzakasz UtalasPenztar(const UtalasOsszesitoOpciok& o, Adatok& a, const std::vector<TetelAdat>& tetelek,
                       const std::vector<Tag>& tagsagok, const char* kodEleje, bool nyugdij) {
  PenztarSzakasz s;
  const std::string ho = AdatEv + "." + HoSzoveg(o.honap);
  const RecordIndex<int32_t> tagIndex(tagsagok, [](const Tag& t) { return t.ssz; });
  for (const TetelAdat& t : tetelek) {
    if (!t.kod.starts_with(kodEleje)) continue;
    if (!o.iranyitoszam.empty()) {
      const auto jv = a.Jogviszony(t.ssz, t.jvssz);
      if (!jv || !a.MunkaHoVegen(*jv, o.honap).mhirsz.starts_with(o.iranyitoszam)) continue;
    }
    // The line's share of the work number; the month's lines themselves are left as read.
    const double szErt = Kerekit(0, t.sz_ert * MunkaszamArany(a.megosztas, t.ssz, t.jvssz, o.munkaszam));
    for (size_t ti : tagIndex.All(t.ssz)) {
      const Tag& tag = tagsagok[ti];
      bool ervenyes = false;
      if constexpr (std::is_same_v<Tag, NYPtype>) {
        DOLGNYPrek = tag;
        ervenyes = tag.jelleg == 1 && NYPtagsagErvenyes(ho, t.kod);
      } else {
        DOLGEGPrek = tag;
        ervenyes = EGPtagsagErvenyes(ho, t.kod);
      }
      if (!ervenyes) continue;
      int64_t szam = 0;
      ReadWholeNumber(tag.kod.size() >= 4 ? tag.kod.substr(2, 2) : std::string(), 0, 99, szam);
      PenztarTetel p;
      p.penztar = nyugdij ? NyugdijpenztarNev(static_cast<int>(szam)) : EgeszsegpenztarNev(static_cast<int>(szam));
      p.dolgozo = a.Nev(t.ssz);
      p.nyilvantartasiSzam = tag.nysz;
      p.osszeg = szErt;
      s.tetelek.push_back(p);
      s.reszletezett += szErt;
    }
    s.osszesen += szErt;
  }
  return s;
}

// --- Garnishments ---

// The month's garnishment records, read once, and what each deducting movement pays whom.
struct LetiltasAdatok {
  using Dontes = std::tuple<int32_t, std::string>;
  std::vector<TKMtype> mozgasok = ReadAllRecords<TKMtype>(Hol(TARTKOTMOZGfile, CegFajl("TARTKOTMOZG.DTA")));
  std::vector<TKBtype> bontasok = ReadAllRecords<TKBtype>(Hol(TKBAfile, CegFajl("TKBA" + AdatEv + ".DTA")));
  std::vector<TKtype> letiltasok = ReadAllRecords<TKtype>(Hol(TARTKOTfile, CegFajl("TARTASIKOT.DTA")));
  RecordIndex<Dontes> bontasIndex{bontasok, [](const TKBtype& b) { return Dontes{b.ssz, b.hatsz}; }};
  RecordIndex<Dontes> letiltasIndex{letiltasok, [](const TKtype& t) { return Dontes{t.ssz, t.hatsz}; }};
  // The beneficiary gets what each calculation of the month deducted: a calculation's splits are
  // its shares of that deduction, paid once however many of its movements name them; a
  // calculation without splits pays its movement whole. Another calculation of the month, a
  // one-off or a redone one, is money of its own.
  using DontesSzamitasa = std::tuple<int32_t, std::string, int32_t, int32_t, int32_t>;

  // Calls `fizetes(kedvn, szamla, irsz, cim, osszeg)` for each payment movement `m` makes, its
  // amounts times `arany`; `bontvaFizetett` keeps the calculations whose splits were paid.
  template <class F>
  void Fizetesei(const TKMtype& m, double arany, std::set<DontesSzamitasa>& bontvaFizetett, F&& fizetes) {
    const auto sajatBontas = [&](const TKBtype& b) {
      return b.ssz == m.ssz && b.ev == m.ev && b.ho == m.ho && b.hatsz == m.hatsz && b.jvssz == m.jvssz &&
             b.hanyadik == m.hanyadik;
    };
    bool bontva = false;
    for (size_t bi : bontasIndex.All(Dontes{m.ssz, m.hatsz})) bontva = bontva || sajatBontas(bontasok[bi]);
    if (bontva) {
      if (!bontvaFizetett.insert(DontesSzamitasa{m.ssz, m.hatsz, m.ho, m.jvssz, m.hanyadik}).second) return;
      for (size_t bi : bontasIndex.All(Dontes{m.ssz, m.hatsz})) {
        const TKBtype& b = bontasok[bi];
        if (!sajatBontas(b)) continue;
        const double osszeg = Kerekit(0, b.osszeg * arany);
        if (osszeg != 0) fizetes(b.kedvn, b.banksz, b.kirsz, b.kcim, osszeg);
      }
      return;
    }
    const double osszeg = Kerekit(0, m.osszeg * arany);
    if (osszeg == 0) return;
    const auto ti = letiltasIndex.First(Dontes{m.ssz, m.hatsz});
    const TKtype* tk = ti ? &letiltasok[*ti] : nullptr;
    // Without its garnishment record the payment is still listed, with nobody to pay to.
    if (tk)
      fizetes(tk->kedvn, tk->banksz, tk->kirsz, tk->kcim, osszeg);
    else
      fizetes("", "", "", "", osszeg);
  }
};

void Letiltasok(const UtalasOsszesitoOpciok& o, Adatok& a, UtalasOsszesito& u) {
  LetiltasAdatok d;
  std::set<LetiltasAdatok::DontesSzamitasa> listazott, tartozasban;
  const int ev = std::stoi(AdatEv);
  for (size_t k = 0; k < d.mozgasok.size(); ++k) {
    if (o.csik) o.csik(60 + static_cast<int>(k * 20 / d.mozgasok.size()));
    const TKMtype& m = d.mozgasok[k];
    if (m.ev != ev || !LevontMozgas(m)) continue;
    // What a debt's beneficiary is owed over the year, whatever month deducted it: money sent for
    // it is held against the debt, not against the calculation that deducted it then.
    if (o.munkaszam.empty() && o.iranyitoszam.empty())
      d.Fizetesei(m, 1, tartozasban, [&](const std::string&, const std::string& szamla, const std::string&,
                                         const std::string&, double osszeg) {
        if (VanSzamla(szamla))
          u.letiltasTartozas[{m.ho, LetiltasFizetesKulcs(m.ssz, m.hatsz, szamla)}] += static_cast<int64_t>(osszeg);
      });
    if (m.ho != o.honap) continue;
    if (!a.VanDolgozo(m.ssz)) ui::ShowMessage(kNincsDolgozo);
    const std::string nev = a.Nev(m.ssz);
    if (!o.iranyitoszam.empty()) {
      bool van = false;
      for (auto [j, vege] = a.dolgozoJogviszonyai.Mind(m.ssz); j != vege; ++j)
        van = van || a.MunkaHoVegen(a.jogviszonyok[j->second], o.honap).mhirsz.starts_with(o.iranyitoszam);
      if (!van) continue;
    }
    const double arany = MunkaszamAranyDolgozora(a.megosztas, m.ssz, o.munkaszam);
    bool elso = true;
    d.Fizetesei(m, arany, listazott, [&](const std::string& kedvn, const std::string& szamla, const std::string& irsz,
                              const std::string& cim, double osszeg) {
      LetiltasTetel t;
      t.dolgozo = nev;
      t.elso = elso;
      elso = false;
      t.hatarozat = m.hatsz;
      t.kedvezmenyezett = kedvn;
      if (VanSzamla(szamla)) t.szamla = szamla;
      t.cim = Levag(irsz) + " " + Levag(cim);
      t.osszeg = osszeg;
      t.kulcs = LetiltasAtutalasKulcs(m.ssz, m.jvssz, m.hanyadik, m.hatsz);
      u.letiltasok.push_back(t);
      u.letiltasOsszesen += osszeg;
    });
  }
}

// --- Employees' bank transfers ---

// What calculation `r`, of an employee left with no account, would have sent to his deleted
// accounts valid in the month: his pay turned to cash by the deletion, which the clerk is to hear
// of unless the record of sent batches holds it whole.
int64_t ToroltSzamlakra(int honap, const BJtype& r, const KulonTetelek& kulon, const JVtype& jv,
                        const std::vector<DBtype>& toroltek, const RecordIndex<int32_t>& toroltIndex) {
  const std::string ho = AdatEv + "." + HoSzoveg(honap);
  std::vector<DBtype> ervenyes;
  for (size_t i : toroltIndex.All(r.ssz))
    if (BankszamlaErvenyes(toroltek[i], jv, ho)) ervenyes.push_back(toroltek[i]);
  if (ervenyes.empty()) return 0;
  return static_cast<int64_t>(Kerekit(0, EredmenyKifizetese(r, kulon, ervenyes).bank));
}

void Lakossagi(const UtalasOsszesitoOpciok& o, Adatok& a, const HaviTetelek& tetelek, UtalasOsszesito& u) {
  // An employee's accounts are read where they lie when his result comes, a piece of the file at
  // a time as the results come in about the file's order.
  DolgozoRekordHelyek szamlak(Hol(DOLGBANKfile, EvFajl("DOLGBANK.DTA")), DBtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  const std::string ho = AdatEv + "." + HoSzoveg(o.honap);
  // The results are taken one at a time as they are read: the month is never held whole.
  size_t db = 0, k = 0;
  BJtype r;
  // The names already listed as left out: an employee with several results is listed once.
  std::unordered_set<std::string> kimaradtak(u.ervenyesSzamlaNelkul.begin(), u.ervenyesSzamlaNelkul.end());
  // The deleted accounts: an employee left with none, whose pay one of them received in the month,
  // was paid by transfer until the deletion.
  const std::vector<DBtype> toroltek =
      FajlLetezik(BankTorloltFajl()) ? ReadAllRecords<DBtype>(BankTorloltFajl()) : std::vector<DBtype>{};
  const RecordIndex<int32_t> toroltIndex(toroltek, [](const DBtype& d) { return d.ssz; });
  // By what it pays, what the deleted accounts would have got: held against all the record holds
  // for it, a redo's predecessors' and a one-off's sent before a restore included.
  struct Keszpenzre {
    std::string nev;
    int64_t osszeg = 0;
  };
  std::map<std::string, Keszpenzre> keszpenzre;
  HonapSzamitasai fajtak;
  ForEachRecord(BERJutvonal(o.honap), BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); },
                [&](const uint8_t* p) {
    if (o.csik) o.csik(80 + static_cast<int>(k * 20 / db));
    ++k;
    r.FromBytes(p);
    fajtak.fajta[SzamitasKulcs(r.ssz, r.jvssz, r.hanyadik)] = r.modszer != 0 ? 'E' : 'N';
    const auto i = a.JogviszonyHelye(r.ssz, r.jvssz);
    if (!i) return;
    const JVtype jv = a.jogviszonyok[*i];
    JVMtype munka;
    for (JVMtype& m : a.Munkai(r.ssz))
      if (m.jvssz == r.jvssz && m.JVMssz == r.JVMssz) {
        munka = std::move(m);
        break;
      }
    if (!o.iranyitoszam.empty() && !munka.mhirsz.starts_with(o.iranyitoszam)) return;
    if (r.modszer != 0 && !o.egyediIs) return;
    const bool kimarad = !o.kilepettekIs && !DatumUres(jv.kilep) && jv.kilep.substr(0, 7) <= ho;
    const double arany = MunkaszamArany(a.megosztas, r.ssz, r.jvssz, o.munkaszam);
    const auto k = tetelek.kulon.find(Szamitas{r.ssz, r.jvssz, r.JVMssz, r.hanyadik});
    const KulonTetelek kulon = k == tetelek.kulon.end() ? KulonTetelek{} : k->second;

    std::vector<DBtype> ervenyes = szamlak.Olvas<DBtype>(r.ssz);
    const bool vanSzamla = !ervenyes.empty();
    std::erase_if(ervenyes, [&](const DBtype& sz) { return !BankszamlaErvenyes(sz, jv, ho); });
    // A leaver left out is only named: with no valid account he would not have been sent anyway.
    if (ervenyes.empty() && kimarad) return;
    if (ervenyes.empty()) {
      // Transferred to no account, the pay would reach nobody while the export reports success.
      // An employee without any account is paid otherwise, and one barred from transfers on purpose;
      // one whose last account was deleted with his pay unsent is named where a batch comes out empty.
      const double bankAlap = EredmenyKifizetese(r, kulon, {}, arany).bankAlap;
      if (bankAlap > 0 && !jv.banktilt && vanSzamla) {
        if (!a.VanDolgozo(r.ssz)) ui::ShowMessage(kNincsDolgozo);
        const std::string nev = Levag(a.Nev(r.ssz)) + " (" + std::to_string(r.ssz) + ")";
        if (kimaradtak.insert(nev).second) u.ervenyesSzamlaNelkul.push_back(nev);
      } else if (bankAlap > 0 && !jv.banktilt) {
        if (const int64_t v = ToroltSzamlakra(o.honap, r, kulon, jv, toroltek, toroltIndex); v > 0) {
          Keszpenzre& k = keszpenzre[BerFizetesKulcs(r.ssz, r.jvssz, r.modszer != 0)];
          k.nev = Levag(a.Nev(r.ssz)) + " (" + std::to_string(r.ssz) + ")";
          k.osszeg += v;
        }
      }
      return;
    }
    if (!a.VanDolgozo(r.ssz)) ui::ShowMessage(kNincsDolgozo);
    const Kifizetes f = EredmenyKifizetese(r, kulon, ervenyes, arany);
    // What the bank owes for the relationship's month: a leaver's pay left out of the batch included,
    // and a calculation below nothing lessening what its earlier ones sent.
    int64_t jar = 0;
    for (const SzamlaResz& resz : f.utalasok) jar += static_cast<int64_t>(Kerekit(0, resz.osszeg));
    if (f.utalasok.empty() && f.netto - f.kulon < 0) jar = static_cast<int64_t>(Kerekit(0, f.netto - f.kulon));
    u.berTartozas[BerFizetesKulcs(r.ssz, r.jvssz, r.modszer != 0)] += jar;
    for (const SzamlaResz& resz : f.utalasok) {
      LakossagiTetel t;
      t.ssz = r.ssz;
      t.jvssz = r.jvssz;
      t.hanyadik = r.hanyadik;
      t.nev = a.Nev(r.ssz);
      t.munkakor = munka.munkakor;
      t.szamla = ervenyes[resz.szamla].szla;
      t.osszeg = resz.osszeg;
      (kimarad ? u.kilepettKimaradt : u.lakossagi).push_back(t);
      (kimarad ? u.kilepettKimaradtOsszesen : u.lakossagiOsszesen) += t.osszeg;
    }
  });
  if (keszpenzre.empty()) return;
  const std::map<std::string, int64_t> elkuldott = ElkuldottBerek(Utvonal(kHaviFeladasFajl), o.honap, fajtak);
  for (const auto& [kulcs, k] : keszpenzre) {
    const auto e = elkuldott.find(kulcs);
    if ((e == elkuldott.end() ? 0 : e->second) >= k.osszeg) continue;
    if (std::find(u.toroltSzamlaUtan.begin(), u.toroltSzamlaUtan.end(), k.nev) == u.toroltSzamlaUtan.end())
      u.toroltSzamlaUtan.push_back(k.nev);
  }
}

}  // namespace

std::string UtalasMunkaMasolat() { return HelyiCegUtvonal() + "/UTAL_MSZ.DTA"; }

std::string UtalasiOsszeg(double osszeg) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", Kerekit(2, osszeg));
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  return NullaFeltolt(s, 12);
}

UtalasOsszesito UtalasOsszesitoSzamitas(const UtalasOsszesitoOpciok& o) {
  // The month as of one moment: the register, the lines and the results are read at different
  // steps, and a calculation recorded between two of them would be paid in one and not the other.
  EgeszValtozasokPillanata pillanat(CegUtvonal());
  UtalasOsszesito u;
  u.munkaszam = o.munkaszam;
  // A calculation whose inputs moved since its recording would send a payable of no state.
  if (const std::string e =
          ElavultHonapUzenet(o.honap, ElavultSzamfejtesek(o.honap), "Az utalási összesítő nem készült el");
      !e.empty()) {
    ui::ShowMessage(e);
    u.ok = false;
    return u;
  }
  auto csik = [&](int p) {
    if (o.csik) o.csik(p);
  };

  // A run narrowed to a work number or a workplace fills a work copy of the register: the
  // company's register keeps the whole month's obligations.
  const bool szukitett = !o.munkaszam.empty() || !o.iranyitoszam.empty();
  const std::string eredeti = UTALfile.Path().empty() ? EvFajl("UTAL" + AdatEv + ".DTA") : UTALfile.Path();
  // The master data is read once, for the register's filling and for the summary's sections.
  Adatok a = Beolvasas(o.honap);
  if (szukitett) UTALfile.Assign(UtalasMunkaMasolat());
  std::vector<UTALtype> sorok;
  try {
    UtalasFeltoltes f;
    f.honap = o.honap;
    f.iranyitoszam = o.iranyitoszam;
    f.munkaszam = o.munkaszam;
    f.csik = o.csik;
    if (!TablaFeltoltes(f, a)) {
      UTALfile.Assign(eredeti);
      u.ok = false;
      return u;
    }
    UTALnyitas();
    for (const auto& raw : ReadAllRecordsRaw(UTALfile)) {
      UTALtype r;
      r.FromBytes(raw.data());
      sorok.push_back(r);
    }
    UTALfile.Close();
  } catch (...) {
    UTALfile.Assign(eredeti);
    throw;
  }
  UTALfile.Assign(eredeti);
  csik(10);

  const HaviTetelek tetelek = TetelekOlvasasa(o.honap);
  if (!o.csakLakossagi) {
    u.allami = Allami(o, sorok);
    csik(20);
    u.egeszsegpenztar = UtalasPenztar(o, a, tetelek.penztari, ReadAllRecords<EGPtype>(FrissHelyiMasolat(Utvonal(kDOLGEGPfajl))), "32", false);
    csik(40);
    u.nyugdijpenztar = UtalasPenztar(o, a, tetelek.penztari, ReadAllRecords<NYPtype>(FrissHelyiMasolat(Utvonal(kDOLGNYPfajl))), "22", true);
    csik(60);
    Letiltasok(o, a, u);
  }
  Lakossagi(o, a, tetelek, u);
  csik(0);
  return u;
}
