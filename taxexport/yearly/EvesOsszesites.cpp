#include "taxexport/yearly/EvesOsszesites.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"

namespace os = platform::os;

EvesFajlok EvesFajlokMappaban(const std::string& mappa) {
  EvesFajlok f;
  f.dolgszab = mappa + "/DOLGSZAB.DTA";
  f.adatlap = mappa + "/ADATLAP" + AdatEv + ".DTA";
  for (int ho = 1; ho <= 12; ++ho) {
    f.berj[ho - 1] = mappa + "/BERJ" + HoSzoveg(ho) + ".DTA";
    f.berd[ho - 1] = mappa + "/BERD" + HoSzoveg(ho) + ".DTA";
  }
  return f;
}

EvesForras::EvesForras(const EvesFajlok& fajlok)
    : szabadsagok_(fajlok.dolgszab, DOLGSZABtype::kSize, DolgozoRekordHelyek::Mod::Futas),
      adatlap_(ReadAllRecords<ADATLAPtype>(fajlok.adatlap)),
      adatlapIndex_(adatlap_, [](const ADATLAPtype& r) { return r.ssz; }) {
  berj_.reserve(12);
  berd_.reserve(12);
  for (int i = 0; i < 12; ++i) {
    berj_.emplace_back(fajlok.berj[i], BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
    berd_.emplace_back(fajlok.berd[i], JRtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  }
}

std::optional<DOLGSZABtype> EvesForras::Szabadsag(int32_t ssz) const { return szabadsagok_.Elso<DOLGSZABtype>(ssz); }

std::vector<ADATLAPtype> EvesForras::Adatlap(int32_t ssz) const {
  std::vector<ADATLAPtype> v;
  for (size_t i : adatlapIndex_.All(ssz)) v.push_back(adatlap_[i]);
  return v;
}

std::vector<BJtype> EvesForras::Eredmenyek(int honap, int32_t ssz) { return berj_[honap - 1].Olvas<BJtype>(ssz); }
std::vector<JRtype> EvesForras::Tetelek(int honap, int32_t ssz) { return berd_[honap - 1].Olvas<JRtype>(ssz); }

namespace {

namespace ea = evesallando;

// Rows of the table by what they hold.
enum OsszesitesSor {
  kBer = 0, kKtsgTerites = 1, kKulszolgalat = 2, kMasBer = 3, kNemOnallo = 4, kNemOnalloKtsg = 5, kOnallo = 6,
  kEgyeb = 7, kKulfoldEgyezmeny = 8, kKulfoldNelkul = 9, kOsszevont = 10, kLevontEloleg = 11,
  kArfolyam = 12, kOsztalek = 13, kLizing = 14, kKivont = 15, kForrasEgyeb = 16, kKulonOssz = 17,
  kForrasAdo = 18, kCsaladi = 19, kSulyos = 20, kTagdij = 21, kOsztalekEloleg = 22, kMentes = 23,
  kIngatlan = 24, kElsoHazas = 25, kJanuar = 26, kHavi13 = 38, k650 = 39, k651 = 40, k652 = 41,
  k653 = 42, k654 = 43, kJelzok = 46
};

double R(double x) { return static_cast<double>(KerekitParosra(x)); }
double K(double x) { return Kerekit(0, x); }

bool Kezdodik(const std::string& kod, std::initializer_list<const char*> elejek) {
  for (const char* e : elejek)
    if (kod.starts_with(e)) return true;
  return false;
}

bool Egyenlo(const std::string& kod, std::initializer_list<const char*> kodok) {
  for (const char* k : kodok)
    if (kod == k) return true;
  return false;
}

// A data-sheet row code as a whole number: cleaned, points and commas dropped. A code that still
// does not read ("1-2") belongs to no line of the certificate.
std::optional<int64_t> AdatlapKod(const std::string& kod) {
  std::string s;
  for (char c : SzamTisztit(kod))
    if (c != '.' && c != ',') s += c;
  int64_t n = 0;
  if (!ReadWholeNumber(s, INT32_MIN, INT32_MAX, n)) return std::nullopt;
  return n;
}

class Osszesito {
 public:
  Osszesito(EvesForras& f, const DOLGOZOKtype& d, int32_t jvssz, const EvesBeallitasok& b, KezeloKerdes& k)
      : forras_(f), dolgozo_(d), jvssz_(jvssz), b_(b), kerdes_(k), nev_(DolgozoNev(d)) {}

  EvesTabla Futtatas() {
    Szabadsag();
    Adatlap();
    for (int ho = 1; ho <= 12; ++ho) {
      for (const BJtype& r : forras_.Eredmenyek(ho, dolgozo_.ssz)) Eredmeny(ho, r);
      for (JRtype& l : forras_.Tetelek(ho, dolgozo_.ssz)) Tetel(ho, l);
    }
    Egyszerusitett();
    Osszesitesek();
    CsaladiTabla();
    Szovegek();
    Adonyilatkozat();
    return std::move(t_);
  }

 private:
  double& E(int sor, int osz) { return t_.EvesErtek[sor][osz]; }

  void Szabadsag() {
    if (auto r = forras_.Szabadsag(dolgozo_.ssz)) {
      t_.szabadsag = *r;
      if (r->megoszt == 2) tiltott_ = true;
    }
  }

  void Adatlap() {
    for (const ADATLAPtype& r : forras_.Adatlap(dolgozo_.ssz)) {
      if (r.jvssz != jvssz_ && r.jvssz != 0) continue;
      const double c1 = r.ertek[0], c2 = r.ertek[1], c3 = r.ertek[2], c4 = r.ertek[3];
      const bool vanOsszeg = c1 != 0 || c2 != 0 || c3 != 0 || c4 != 0;
      if (vanOsszeg) t_.voltAdatlap = true;
      const auto kod = AdatlapKod(r.kod);
      if (!kod) continue;
      const int64_t k = *kod;
      if (k >= 901 && k <= 912 && vanOsszeg) tablaKell_ = true;
      auto bcd = [&](int sor) {
        E(sor, OszB) += c2;
        E(sor, OszC) += c3;
        E(sor, OszD) += c4;
      };
      auto bcde = [&](int sor) {
        E(sor, OszB) += c1;
        E(sor, OszC) += c2;
        E(sor, OszD) += c3;
        E(sor, OszE) += c4;
      };
      if (k == 1) E(kBer, OszD) += c4;
      else if (k >= 2 && k <= 7) bcd(static_cast<int>(k) - 1);
      else if (k == 13) bcd(kEgyeb);
      else if (k == 15) bcd(kKulfoldEgyezmeny);
      else if (k == 16) bcd(kKulfoldNelkul);
      else if (k == 612) bcd(kIngatlan);
      else if (k == 55) E(kLevontEloleg, OszD) += c4;
      else if (k == 165) bcde(kArfolyam);
      else if (k == 167) bcde(kOsztalek);
      else if (k == 168) bcde(kLizing);
      else if (k == 173) bcde(kKivont);
      else if (k == 175) bcde(kForrasEgyeb);
      else if (k == 43 || k == 48) {
        E(k == 43 ? kSulyos : kTagdij, OszB) += c2;
        if (c2 != 0) E(kJelzok, OszB) = 1;
      } else if (k == 49) {
        E(kOsztalekEloleg, OszA) += c1;
        E(kOsztalekEloleg, OszB) += c2;
      } else if (k == 50) E(kMentes, OszB) += c2;
      else if (k == 610 || k == 611) {
        E(k == 610 ? kCsaladi : kElsoHazas, OszB) += c2;
        if (c4 != 0) E(kJelzok, OszB) = 1;
      } else if (k >= 901 && k <= 912) {
        const int sor = kJanuar + static_cast<int>(k - 901);
        E(sor, OszA) += c1;
        E(sor, OszB) += c2;
        E(sor, OszC) += c3;
        E(sor, OszD) += c4;
      }
    }
  }

  void Eredmeny(int ho, const BJtype& r) {
    const bool egysz = r.efjell != 0;
    if (egysz && b_.CBegyszTilt) return;
    if (!b_.CBjvOsszevon && jvssz_ != 0 && r.jvssz != jvssz_ && !egysz) return;
    if (egysz) {
      egyszNapok_ += SzamErtek(r.efvege) - SzamErtek(r.efkezd) + 1;
      egyszOsszeg_ += r.kifizj;
      E(kBer, OszD) += r.kifizj;
    }
    E(kLevontEloleg, OszD) += r.szjam - r.szjakem;
    E(kCsaladi, OszB) += r.csalkedv;
    E(kElsoHazas, OszB) += r.EHkedv;
    const int sor = kJanuar + ho - 1;
    const HaviJarulekok j = HaviJarulekai(r);
    E(sor, OszA) += j.egbAlap;
    E(sor, OszB) += j.jarulekok;
    E(sor, OszC) += j.csaladiKedvezmeny;
    E(sor, OszD) = E(sor, OszB) - E(sor, OszC);
  }

  // The cost of a line from its cost share, when it has no stored cost.
  static void KoltsegSzazalekbol(const JRtype& l, double& c) {
    if (l.ktsg_sz != 0 && c == 0) c = R(l.sz_ert * l.ktsg_sz / 100);
  }

  void KoltsegTerites(const JRtype& l, double& c) {
    const double a = l.sz_ert;
    E(kKtsgTerites, OszB) += R(a);
    if (l.SZJAalp == 0) c = R(a);
    KoltsegSzazalekbol(l, c);
    E(kKtsgTerites, OszC) += R(c);
    E(kKtsgTerites, OszD) = E(kKtsgTerites, OszB) - E(kKtsgTerites, OszC);
  }

  // A line taxed separately at 16 %: its income, the base and the tax.
  void KulonAdozo(int sor, double a) {
    E(sor, OszB) += R(a);
    E(sor, OszC) = E(sor, OszB);
    E(sor, OszD) = R(ea::kSzjaKulcs * E(sor, OszB));
  }

  void Tetel(int ho, JRtype& l) {
    if (!b_.CBjvOsszevon && jvssz_ != 0 && l.jvssz != jvssz_) return;
    const std::string& kod = l.kod;
    const double a = l.sz_ert;
    double& c = l.ktsg_ft;  // changed on this copy of the line only
    if (l.mibol == 0 && l.noveli && l.ktsgtip == 3 && c != 0) tiltott_ = true;
    if (kod.starts_with("114") && a != 0) tiltott_ = true;

    // The base wage of a working-time frame (1181) is wage like every base wage.
    if (Kezdodik(kod, {"110", "1117", "1118", "1119", "1128", "1129", "1181", "126", "116", "117", "119", "9009",
                       "115"}) ||
        Egyenlo(kod, {"1111    ", "1112    ", "1117    ", "1130    "}))
      E(kBer, OszD) += R(a);
    if (kod.starts_with("1801")) {
      E(kKulszolgalat, OszD) += R(a);
      kulszolgalat1801_ += R(a);
    }
    if (kod.starts_with("9301") && !kod.starts_with("93013")) {
      E(kBer, OszD) -= R(a);
      E(kTagdij, OszB) += R(a);
    }
    if (kod.starts_with("93013")) {
      E(kBer, OszD) += R(a);
      E(kTagdij, OszB) -= R(a);
    }
    if (kod.starts_with("1701")) KoltsegTerites(l, c);
    if (kod.starts_with("17031")) KoltsegTerites(l, c);
    if (kod.starts_with("16") && b_.kifizetohely) E(kBer, OszD) += R(a);
    if (Kezdodik(kod, {"120", "1401", "1402", "190"})) E(kNemOnallo, OszD) += R(a);
    if (kod.starts_with("1702") || (kod.starts_with("1703") && !kod.starts_with("17031")) ||
        kod.starts_with("1802"))
      NemOnalloKoltseg(ho, l, c);
    if (kod.starts_with("1281")) {
      E(kEgyeb, OszB) += R(a);
      E(kEgyeb, OszD) += R(a);
    }
    if (Kezdodik(kod, {"1803", "1804"})) {
      // Not rounded; d follows b and c, and keeps the "1801" income of the year besides, whichever
      // month brought it.
      E(kKulszolgalat, OszB) += a;
      if (kod.starts_with("1803")) E(kKulszolgalat, OszC) += a;
      E(kKulszolgalat, OszD) = E(kKulszolgalat, OszB) - E(kKulszolgalat, OszC) + kulszolgalat1801_;
    }
    if (kod.starts_with("125")) {
      E(kOnallo, OszB) += R(a);
      KoltsegSzazalekbol(l, c);
      E(kOnallo, OszC) += R(c);
      E(kOnallo, OszD) = E(kOnallo, OszB) - E(kOnallo, OszC);
      if (kod.starts_with("1259")) {
        E(kIngatlan, OszB) += R(a);
        E(kIngatlan, OszC) += R(c);
        E(kIngatlan, OszD) = E(kIngatlan, OszB) - E(kIngatlan, OszC);
      }
    }
    if (kod.starts_with("181")) {
      E(kKulfoldEgyezmeny, OszB) += K(a);
      E(kKulfoldEgyezmeny, OszC) += K((100 - l.SZJAalp) / 100 * a);
      E(kKulfoldEgyezmeny, OszD) = E(kKulfoldEgyezmeny, OszB) - E(kKulfoldEgyezmeny, OszC);
      E(kMentes, OszB) = E(kKulfoldEgyezmeny, OszB);
    }
    if (kod.starts_with("1958")) KulonAdozo(kArfolyam, a);
    if (kod.starts_with("6108")) E(kArfolyam, OszE) += R(a);
    if (kod.starts_with("1951")) KulonAdozo(kOsztalek, a);
    if (kod.starts_with("6103")) E(kOsztalek, OszE) += R(a);
    if (kod.starts_with("1953")) KulonAdozo(kKivont, a);
    if (kod.starts_with("6105")) E(kKivont, OszE) += R(a);
    if (kod.starts_with("1952")) E(kOsztalekEloleg, OszB) += R(a);
    if (kod.starts_with("6104")) E(kOsztalekEloleg, OszA) += R(a);
    if (kod.starts_with("6204")) E(kSulyos, OszB) += R(a);
    if (kod.starts_with("63")) tablaKell_ = true;
  }

  void NemOnalloKoltseg(int ho, const JRtype& l, double& c) {
    const std::string& kod = l.kod;
    const double a = l.sz_ert;
    E(kNemOnalloKtsg, OszB) += R(a);
    KoltsegSzazalekbol(l, c);
    if (kod.starts_with("1802") && l.SZJAalp == 0 && c == 0) {
      if (!b_.koltseg1802)
        b_.koltseg1802 = kerdes_.IgenNem(
            nev_ + " dolgozó, " + HoSzoveg(ho) +
            ". hónap 1802 jogcím beállítása alapján az adóalaphoz 0% adódik, de nincs tárolt költség. "
            "Ezzel a beállítással a teljes összeg költségnek számít. A teljes kifizetést költségként "
            "szeretné kezelni (adómentes kifizetés volt)?");
      if (*b_.koltseg1802) c = a;
    }
    if (kod.starts_with("1703") && c == 0 && l.SZJAalp != 100) {
      c = R((1 - l.SZJAalp / 100) * a);
      if (!jelezve1703_) {
        jelezve1703_ = true;
        kerdes_.Uzenet(nev_ + "\rNem volt beállítva a ktsg a 1703 jogcímhez. Az adóalaphoz adandó % alapján "
                              "kiszámoltam a költséget, de feltétlen ellenőrizze az adatokat!");
      }
    }
    E(kNemOnalloKtsg, OszC) += R(c);
    E(kNemOnalloKtsg, OszD) = E(kNemOnalloKtsg, OszB) - E(kNemOnalloKtsg, OszC);
  }

  void Egyszerusitett() {
    if (!b_.CBegyszLevonassal) return;
    const double napi = b_.RBEFOgarber ? GarantaltBerNap : MinimalBerNap;
    double mentes = egyszNapok_ * napi;
    if (mentes > egyszOsszeg_) mentes = egyszOsszeg_;
    E(kBer, OszD) -= mentes;
  }

  void Osszesitesek() {
    for (int s = kBer; s <= kKulfoldNelkul; ++s) E(kOsszevont, OszD) += E(s, OszD);
    for (int s = kArfolyam; s <= kForrasEgyeb; ++s) {
      for (int o = OszB; o <= OszE; ++o) E(kKulonOssz, o) += E(s, o);
      E(kForrasAdo, OszE) += E(s, OszE);
    }
    const double kulcs = ea::kSzjaKulcs;
    E(k652, OszB) = E(kLevontEloleg, OszD) + E(kForrasAdo, OszE);
    E(k650, OszB) = E(kOsszevont, OszD) + E(kKulonOssz, OszC);
    E(k651, OszB) = K(kulcs * (E(k650, OszB) - E(kCsaladi, OszB) - E(kElsoHazas, OszB))) - E(kSulyos, OszB);
    E(k653, OszB) = E(kLevontEloleg, OszD) -
                    (K(kulcs * (E(kOsszevont, OszD) - E(kCsaladi, OszB) - E(kElsoHazas, OszB))) - E(kSulyos, OszB));
    E(k654, OszB) = E(kForrasAdo, OszE) - K(kulcs * E(kKulonOssz, OszC));
  }

  void CsaladiTabla() {
    if (b_.CBkellJKedv) tablaKell_ = true;
    if (!tablaKell_)
      for (int s = kJanuar; s < kHavi13; ++s)
        for (int o = OszA; o <= OszD; ++o) E(s, o) = 0;
    for (int s = kJanuar; s < kHavi13; ++s)
      for (int o = OszA; o <= OszD; ++o) E(kHavi13, o) += E(s, o);
  }

  void Szovegek() {
    auto& sz = t_.EvesSzoveg;
    for (int s = 0; s < kEvesSorok; ++s)
      for (int o = 0; o < kEvesOszlopok; ++o)
        sz[s][o] = K(E(s, o)) != 0 ? SzamFormaz(9, 0, E(s, o)) : std::string();
    if (tablaKell_)
      for (int s = kJanuar; s <= kHavi13; ++s)
        for (int o = 0; o < kEvesOszlopok; ++o)
          if (!sz[s][o].empty()) sz[s][o] = JobbraIgazit(sz[s][o], 21);
    sz[kOsszevont][OszD] = SzamFormaz(9, 0, E(kOsszevont, OszD));
    sz[kLevontEloleg][OszD] = SzamFormaz(9, 0, E(kLevontEloleg, OszD));
    for (int s : {k653, k654}) {
      const double v = E(s, OszB);
      sz[s][OszB] = v >= 0 ? JobbraIgazit("+" + SzamTagol(0, '\'', v), 9) : SzamFormaz(9, 0, v);
    }
  }

  void Adonyilatkozat() {
    const bool nem = dolgozo_.adozasmod == 0 || b_.CBadonyilTilt || std::fabs(E(k653, OszB)) > 1000 ||
                     std::fabs(E(k654, OszB)) > 1000 || tiltott_ || E(kHavi13, OszC) != 0 ||
                     E(kKulfoldEgyezmeny, OszD) != 0 || E(kKulfoldNelkul, OszD) != 0 ||
                     E(kOsztalekEloleg, OszB) != 0;
    if (nem) E(kJelzok, OszE) = 1;
  }

  EvesForras& forras_;
  const DOLGOZOKtype& dolgozo_;
  const int32_t jvssz_;
  const EvesBeallitasok& b_;
  KezeloKerdes& kerdes_;
  const std::string nev_;
  EvesTabla t_;
  bool tablaKell_ = false;
  bool tiltott_ = false;
  bool jelezve1703_ = false;
  double kulszolgalat1801_ = 0;
  double egyszNapok_ = 0;
  double egyszOsszeg_ = 0;
};

}  // namespace

EvesTabla EvesOsszesites(EvesForras& forras, const DOLGOZOKtype& dolgozo, int32_t jvssz, const EvesBeallitasok& b,
                         KezeloKerdes& kerdes) {
  return Osszesito(forras, dolgozo, jvssz, b, kerdes).Futtatas();
}

std::array<std::array<std::string, kEvesOszlopok>, kEvesSorok> ImportSzovegek(const EvesTabla& t) {
  auto v = t.EvesSzoveg;
  for (auto& sor : v)
    for (auto& cella : sor) {
      std::string s;
      for (char c : cella)
        if (c != '\'' && c != ' ') s += c;
      cella = s;
    }
  return v;
}
