#include "taxexport/yearly/M29Export.h"

#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportKiiras.h"

namespace {

constexpr const char* kM29MInfo = "15M29M";

// Characters 1-2, 4-8 and 10 of the family farm registration number.
std::string CsaladiGazdasag(const std::string& s) {
  auto kar = [&s](size_t tol, size_t db) { return tol < s.size() ? s.substr(tol, db) : std::string(); };
  return kar(0, 2) + kar(3, 5) + kar(9, 1);
}

// A field of the yearly table, written only when its cell has a text.
void M29Osszeg(SorIro& m, int azon, const std::string& cella) {
  if (!cella.empty()) m.Mezo(azon, cella);
}

void Gyermekek(SorIro& m, const DOLGSZABtype& sz, const DOLGOZOKtype& d) {
  struct Hely {
    int nev, adoazon, szulido, irsz, cim;
  };
  static constexpr Hely kHelyek[3] = {
      {49461, 49460, 49462, 49467, 49468}, {49631, 49630, 49632, 49637, 49656}, {49658, 49657, 49659, 49664, 49683}};
  const std::string irsz = Levag(d.all_irsz);
  const std::string cim = CimSor(d.all_varos, d.all_utca, d.all_jell, d.all_hazsz, d.all_epul, d.all_lh, d.all_em,
                                 d.all_ajto);
  int listazott = 0;
  for (size_t i = 0; i < sz.gynv.size(); ++i) {
    if (Levag(sz.gynv[i]).empty()) continue;
    const Hely& h = kHelyek[listazott % 3];
    const int lap = listazott / 3 + 1;
    m.Mezo(h.nev, lap, sz.gynv[i]);
    m.Mezo(h.adoazon, lap, sz.gyadoazon[i]);
    m.Mezo(h.szulido, lap, DatumErtek(sz.gyns[i]));
    m.Mezo(h.irsz, lap, irsz);
    m.Mezo(h.cim, lap, cim);
    ++listazott;
  }
}

}  // namespace

double EvesCsaladiAlap(const DOLGSZABtype& sz) {
  double alap = 0;
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string m = AdatEv + "." + HoSzoveg(ho);
    int db = 0;
    for (size_t i = 0; i < sz.gynv.size(); ++i)
      if (!Levag(sz.gynv[i]).empty() && sz.jogosult[i] && sz.igkezd[i].substr(0, 7) <= m &&
          sz.igvege[i].substr(0, 7) >= m)
        ++db;
    alap += db * GyermekenkentiKedvezmeny(db);
  }
  return alap;
}

void M29Aelolap(ExportKornyezet& k) {
  const ABEVCONFtype& a = ABEVCONFrek;
  SorIro& m = k.mlista;
  m.Mezo(21697, AdoszamErtek(a.adoszam));
  m.Mezo(21698, AdoszamErtek(a.jogeado));
  m.Mezo(21699, !Levag(a.vez_nev1).empty() ? Levag(a.vez_nev1) + " " + Levag(a.ker_nev1) : a.cegnev);
  m.Mezo(23613, a.all_irsz);
  m.Mezo(23614, a.all_varos);
  m.Mezo(23615, a.all_utca);
  m.Mezo(23616, KozteruletNev(a.all_jell));
  m.Mezo(23617, a.all_hazsz);
  m.Mezo(23618, a.all_epul);
  m.Mezo(23619, a.all_lh);
  m.Mezo(23620, a.all_em);
  m.Mezo(23621, a.all_ajto);
  m.Mezo(23205, a.lev_irsz);
  m.Mezo(23206, a.lev_varos);
  m.Mezo(23207, a.lev_utca);
  m.Mezo(23208, a.lev_jell == 9 ? std::string("Pf") : KozteruletNev(a.lev_jell));
  m.Mezo(23209, a.lev_hazsz);
  m.Mezo(23210, a.lev_epul);
  m.Mezo(23211, a.lev_lh);
  m.Mezo(23212, a.lev_em);
  m.Mezo(23213, a.lev_ajto);
  m.Mezo(21748, a.uinev);
  m.Mezo(21749, a.telefon);
  k.info1 = "2015M29";
}

void EgyM29(ExportKornyezet& k, EvesForras& forras, const DOLGOZOKtype& d, int32_t jvssz,
            const EvesBeallitasok& opciok, KezeloKerdes& kerdes) {
  const EvesTabla t = EvesOsszesites(forras, d, jvssz, opciok, kerdes);
  const auto sz = ImportSzovegek(t);
  k.info1 = kM29MInfo;
  const ABEVCONFtype& a = ABEVCONFrek;
  SorIro& m = k.mlista;

  m.Mezo(14482, AdoszamErtek(a.adoszam));
  m.Mezo(14490, Levag(a.cegnev));
  m.Mezo(14484, d.adoazon);
  m.Mezo(14607, std::to_string(d.neme));
  m.Mezo(14661, AllampolgarsagKod(d.allamp));
  m.Mezo(14487, Levag(d.titulus1));
  m.Mezo(14488, Levag(d.vez_nev1));
  m.Mezo(14489, Levag(d.ker_nev1));
  m.Mezo(14649, Levag(d.vez_nev3));
  m.Mezo(14650, Levag(d.ker_nev3));
  m.Mezo(14651, Levag(d.avez_nev));
  m.Mezo(14654, Levag(d.aker_nev));
  m.Mezo(14657, DatumErtek(d.szulido));
  m.Mezo(14655, Levag(d.szulhely));
  m.Mezo(23613, Levag(d.all_irsz));
  m.Mezo(23614, Levag(d.all_varos));
  m.Mezo(23615, Levag(d.all_utca));
  m.Mezo(23616, Levag(KozteruletNev(d.all_jell)));
  m.Mezo(23617, Levag(d.all_hazsz));
  m.Mezo(23618, Levag(d.all_epul));
  m.Mezo(23619, Levag(d.all_lh));
  m.Mezo(23620, Levag(d.all_em));
  m.Mezo(23621, Levag(d.all_ajto));
  m.Mezo(14614, t.voltAdatlap ? "1" : "0");
  m.Mezo(14658, Levag(d.ostermsz));
  m.Mezo(14485, CsaladiGazdasag(a.csalgazd));

  const double alap = EvesCsaladiAlap(t.szabadsag);
  Gyermekek(m, t.szabadsag, d);

  // Read down the first pair of columns of the form's table, then the second.
  M29Osszeg(m, 3879, sz[0][OszD]);
  M29Osszeg(m, 3880, sz[1][OszB]);
  M29Osszeg(m, 3881, sz[1][OszC]);
  M29Osszeg(m, 27321, sz[2][OszB]);
  M29Osszeg(m, 27322, sz[2][OszC]);
  M29Osszeg(m, 3886, sz[3][OszD]);
  M29Osszeg(m, 3887, sz[4][OszD]);
  M29Osszeg(m, 3888, sz[5][OszB]);
  M29Osszeg(m, 3889, sz[5][OszC]);
  M29Osszeg(m, 3894, sz[6][OszB]);
  M29Osszeg(m, 30362, sz[24][OszB]);
  M29Osszeg(m, 30363, sz[24][OszC]);
  M29Osszeg(m, 3900, sz[7][OszD]);
  M29Osszeg(m, 30633, sz[25][OszB]);

  if (alap != 0 || !sz[38][OszC].empty()) {
    if (alap != 0) m.Mezo(29516, OsszegErtek(static_cast<int64_t>(alap)));
    m.Mezo(29716, sz[38][OszC]);
    switch (t.szabadsag.megoszt) {
      case 1: {
        m.Mezo(29572, "0");
        const double csokkentes = Kerekit(0, t.EvesErtek[38][OszC] * evesallando::kCsaladiJarulekAlapSzorzo);
        m.Mezo(29530, OsszegErtek(static_cast<int64_t>(alap - csokkentes)));
        break;
      }
      case 2:
        M29Osszeg(m, 29530, sz[19][OszB]);
        break;
      default:
        kerdes.Uzenet("(" + std::to_string(d.ssz) + ") " + DolgozoNev(d) +
                      " dolgozó esetében nincs beállítva a családi kedvezmény megosztás módja! Hibás a bevallás!");
    }
    M29Osszeg(m, 29726, sz[38][OszD]);
  }

  M29Osszeg(m, 402, sz[20][OszB]);
  M29Osszeg(m, 408, sz[21][OszB]);
  M29Osszeg(m, 416, sz[22][OszA]);
  M29Osszeg(m, 417, sz[22][OszB]);
  M29Osszeg(m, 21571, sz[12][OszC]);
  M29Osszeg(m, 23192, sz[13][OszC]);
  M29Osszeg(m, 21579, sz[15][OszC]);
  M29Osszeg(m, 21588, sz[11][OszD]);
  M29Osszeg(m, 21589, sz[22][OszA]);
  M29Osszeg(m, 21591, sz[18][OszE]);
}

void ExportM29(ExportKornyezet& k, EvesExportBemenet& be, KezeloKerdes& kerdes) {
  k.Allapot("ÁNYK konfiguráció beolvasása");
  ABEVCONFbeolvasas();
  if (be.csik) be.csik(0);

  k.mlista.Rewrite();
  M29Aelolap(k);
  bool mindKesz = ImportFajlKiadas(k, Fejlec15M29A(Levag(PELTArek.nev)), "E15M29A.TXT", Nev15M29A());

  EvesForras forras(EvesFajlokElokeszitese(
      "1254 jogcím, költség átalány (10% ktsg.hányad van kiválasztva, de nem lett figyelembevéve mivel nem volt % "
      "megadva) hibát találtam a részletezőkben. Kérem javítsa beküldés előtt!",
      kerdes, be.csik));
  EvesBeallitasok opciok = be.opciok;
  opciok.kifizetohely = CONFIGrek.kifizetohely;
  mindKesz &= SzemelyiFajlok(k, be, {"E15M29M.TXT", Nev15M29M, Fejlec15M29M, "15M29M export elkészült: "},
                             [&](const DOLGOZOKtype& d, const std::vector<int32_t>& jvsszek) {
                               for (int32_t jvssz : jvsszek) EgyM29(k, forras, d, jvssz, opciok, kerdes);
                             });
  const std::string utana = ExportKimenetLezaras(k);
  ExportZaroUzenet(
      k, [&](const std::string& s) { kerdes.Uzenet(s); }, mindKesz, utana,
      "Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, kinyomtatás előtt ellenőrizze az "
      "adatokat!");
}
