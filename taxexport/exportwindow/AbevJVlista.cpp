#include "taxexport/exportwindow/AbevJVlista.h"

#include <algorithm>

#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "taxexport/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "payroll/domain/EgyszerusitettFajtak.h"
#include "ui/Messages.h"

namespace {

using JvListaKulcs2 = std::tuple<int32_t, int32_t>;

std::string HoSz(int honap) { return honap > 0 ? HoSzoveg(honap) : std::string("00"); }
std::string BERJut(int honap) { return EvFajl("BERJ" + HoSz(honap) + ".DTA"); }
std::string BERDut(int honap) { return EvFajl("BERD" + HoSz(honap) + ".DTA"); }

// The list is read from the copies alone: one that could not be refreshed stops it with a message
// rather than being read as an empty file.
void Frissit(const std::string& w) { HelyiMasolatKell(w); }

std::string JellegNev(int32_t jelleg) {
  std::string n = KodtablaTetel(JellegTabla(), jelleg);
  const size_t z = n.find('(');
  return z == std::string::npos ? n : n.substr(0, z);
}

void Letrehoz(const std::string& utvonal, int recSize) {
  RecordFile f(recSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  f.Close();
}

}  // namespace

bool AbevMegfelelo(AbevForma f, int32_t jelleg) {
  switch (f) {
    case AbevForma::T1041: return !EgyszerusitettFoglalkoztatas(jelleg);
    case AbevForma::T1042: return EgyszerusitettFoglalkoztatas(jelleg);
    case AbevForma::N1508: return !EgyeniVallalkozo(jelleg);
    case AbevForma::N1558: return EgyeniVallalkozo(jelleg);
    default: return true;
  }
}

// The copy's own: another copy from the same program folder opening its export window of this
// company and year never rebuilds the list this copy's lines point into by record number.
std::string JogviszmUtvonal() { return Utvonal(kJOGVISZMfajl); }

void JVlistaOsszerak(AbevForma f, int honap, bool jvOsszevon) {
  {
    // The copies as of one moment: a calculation recorded meanwhile is in all of them or in none.
    EgeszValtozasokPillanata pillanat(CegUtvonal());
    for (const char* n : {"DOLGNYP.DTA", "DOLGEGP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGOZOK.DTA"})
      Frissit(EvFajl(n));
    Letrehoz(BERJut(honap), BJtype::kSize);
    Letrehoz(BERDut(honap), JRtype::kSize);
    Frissit(BERJut(honap));
    Frissit(BERDut(honap));
  }

  const auto jogviszonyok = ReadAllRecords<JVtype>(HelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const auto berj = ReadAllRecords<BJtype>(HelyiMasolat(BERJut(honap)));
  const std::string evEleje = AdatEv + ".01.01";
  const std::string ho = AdatEv + "." + HoSz(honap) + ".";

  std::vector<JVtype> lista;
  for (JVtype jv : jogviszonyok) {
    if (!DatumUres(jv.JVvege) && jv.JVvege < evEleje) continue;
    if (EvesForma(f)) {
      if (jvOsszevon || EgyszerusitettFoglalkoztatas(jv.jelleg)) jv.jvssz = 0;
      bool elhagy = false;
      for (JVtype& w : lista) {
        if (w.ssz != jv.ssz) continue;
        if (jv.jvssz == 0) {
          elhagy = true;
          break;
        }
        if (w.jvssz != 0) continue;
        w.jvssz = jv.jvssz;
        elhagy = true;
        break;
      }
      if (!elhagy) lista.push_back(jv);
    } else if (f == AbevForma::N1508 || !EgyszerusitettFoglalkoztatas(jv.jelleg)) {
      lista.push_back(jv);
    } else {
      for (const BJtype& r : berj) {
        if (r.ssz != jv.ssz || r.jvssz != jv.jvssz) continue;
        JVtype masolat = jv;
        masolat.belep = ho + r.efkezd;
        masolat.kilep = ho + r.efvege;
        lista.push_back(masolat);
      }
    }
  }

  // By name (family and given name, up to 40 characters), then code, dates and relationship, in
  // byte order, so names beginning with an accented capital come after Z.
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(HelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const RecordIndex<int32_t> index(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  auto kulcs = [&](const JVtype& jv) {
    std::string nev;
    if (auto i = index.First(jv.ssz))
      nev = (Levag(dolgozok[*i].vez_nev1) + " " + Levag(dolgozok[*i].ker_nev1)).substr(0, 40);
    return BalraIgazit(NevsorKulcs(nev), 40) + BalraIgazit(nev, 40) + NullaFeltolt(std::to_string(jv.ssz), 4) + jv.belep + jv.kilep +
           NullaFeltolt(std::to_string(jv.jvssz), 3);
  };
  std::vector<std::pair<std::string, JVtype>> rendezett;
  for (JVtype& jv : lista) rendezett.emplace_back(kulcs(jv), std::move(jv));
  std::stable_sort(rendezett.begin(), rendezett.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  ReplaceFileByWriting(JogviszmUtvonal(), JVtype::kSize, [&](RecordFile& fajl) {
    for (auto& [k, jv] : rendezett) fajl.Write(jv);
  });
}

AbevLista JVlistaBetoltes(AbevForma f, int honap, const std::string& Ekezd, const std::string& Evege) {
  AbevLista l{{}, Ekezd, Evege};
  const auto lista = ReadAllRecords<JVtype>(JogviszmUtvonal());
  const auto munkak = ReadAllRecords<JVMtype>(HelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(HelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto berj = ReadAllRecords<BJtype>(HelyiMasolat(BERJut(honap)));
  const RecordIndex<int32_t> dIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  const RecordIndex<JvListaKulcs2> bIndex(berj, [](const BJtype& r) { return JvListaKulcs2{r.ssz, r.jvssz}; });
  const std::string nap = honap > 0 ? AdatEv + "." + HoSzoveg(honap) + ".31" : AdatEv + ".12.31";

  for (size_t i = 0; i < lista.size(); ++i) {
    const JVtype& jv = lista[i];
    if (!AbevMegfelelo(f, jv.jelleg)) continue;
    const auto d = dIndex.First(jv.ssz);
    if (!d) ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    const std::string nev = d ? DolgozoNev(dolgozok[*d]) : std::string();
    const JVMtype munka = ErvenyesMunka(jv, nap, munkak);
    std::string feor = munka.FEOR, munkakor = munka.munkakor;
    const auto b = bIndex.First({jv.ssz, jv.jvssz});
    if (f == AbevForma::T1042 && b) {
      feor = std::string(8, ' ');
      munkakor = EgyszerusitettFajtaNev(berj[*b].efjell);
    }
    AbevJVsor s;
    s.szoveg = JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 4) + " " +
               BalraIgazitVag(nev, 25) + " " + BalraIgazitVag(feor, 8) + " " + BalraIgazitVag(munkakor, 20) +
               " " + BalraIgazitVag(jv.belep, 10) + " " + BalraIgazitVag(jv.kilep, 10) + " " +
               BalraIgazitVag(jv.JVkezd, 10) + " " + BalraIgazitVag(jv.JVvege, 10) + " " +
               BalraIgazitVag(JellegNev(jv.jelleg), 20) + " [" + std::to_string(i) + "]";
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.rekord = static_cast<int32_t>(i);
    if (f == AbevForma::N1508) {
      s.jelolt = b.has_value();
      s.szamfejtetlen = !b.has_value();
      s.szamfejtett = b.has_value();
    }
    if (f == AbevForma::N1558) {
      s.jelolt = true;
      if (!DatumUres(jv.belep) && jv.belep > l.Ekezd) l.Ekezd = jv.belep;
      if (!DatumUres(jv.kilep) && jv.kilep < l.Evege) l.Evege = jv.kilep;
    }
    l.sorok.push_back(std::move(s));
  }
  return l;
}
