/*
 * Gathers one employee's year for the leavers' papers and supplies the sums and text blocks those
 * papers share. EgybeJVtagsag settles which relationships count, KilepoEv loads the year's files,
 * and Adatok cuts one person's KilepoAdatok from them. The records handed over belong to the whole
 * employee, so the summing functions apply the membership tests themselves. A run for one person
 * holds the results in memory, while a run for many holds places and reads the results when Adatok
 * is called.
 */
#include "certificates/common/KilepoAdatok.h"

#include <algorithm>

#include "core/print/NyomtUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "certificates/AdatFajlok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace {

// Relationship number 0 switches from an exact match to the list in egybe; with that list empty,
// nothing belongs.
template <class R>
bool Tartozik(const KilepoTagsag& t, const R& r) {
  if (r.ssz != t.ssz) return false;
  if (t.jvssz != 0) return r.jvssz == t.jvssz;
  return std::find(t.egybe.begin(), t.egybe.end(), r.jvssz) != t.egybe.end();
}

// Every record of the file, or only those of one employee.
template <class R>
std::vector<R> Rekordok(const std::string& ut, std::optional<int32_t> csak) {
  if (!FajlLetezik(ut)) return {};
  std::vector<R> v = ReadAllRecords<R>(ut);
  if (csak) std::erase_if(v, [&](const R& r) { return r.ssz != *csak; });
  return v;
}

}  // namespace

bool BJadatTartozik(const KilepoTagsag& t, const BJtype& r) { return Tartozik(t, r); }
bool JRadatTartozik(const KilepoTagsag& t, const JRtype& r) { return Tartozik(t, r); }
// The cheap code test comes before the membership search, which may walk the whole egybe list.
bool JRrekTartozik(const KilepoTagsag& t, const JRtype& r) {
  return r.ssz == t.ssz && !KodKezdete(r.kod, "85") && Tartozik(t, r);
}
bool AdatlapTartozik(const KilepoTagsag& t, const ADATLAPtype& r) { return Tartozik(t, r); }
bool HMIrekTartozik(const KilepoTagsag& t, const HMIDtype& r) { return Tartozik(t, r); }
bool HMIrekTartozik(const KilepoTagsag& t, const BetegszabadsagNapok& r) { return Tartozik(t, r); }

BetegszabadsagNapok::BetegszabadsagNapok(const HMIDtype& r)
    : ssz(r.ssz), jvssz(r.jvssz), napok(r.napszamlalo[szamlalo::BetegSzabNap]) {}

BetegszabadsagNapok::BetegszabadsagNapok(const uint8_t* rekord) {
  // The offsets are looked up by field name once and kept, because this constructor runs for each
  // record of twelve monthly files.
  static const int sszHely = rec::FieldOffset<HMIDtype>("ssz"), jvsszHely = rec::FieldOffset<HMIDtype>("jvssz"),
                   napokHely = rec::FieldOffset<HMIDtype>("napszamlalo[" + std::to_string(szamlalo::BetegSzabNap) + "]");
  ssz = rec::GetI32(rekord + sszHely);
  jvssz = rec::GetI32(rekord + jvsszHely);
  napok = rec::GetI32(rekord + napokHely);
}

// JOGCfile is borrowed here for the monthly BERD files, so its path is saved first and assigned
// back at the end; without that, later users of the variable would open December's wage items.
void HaviFajlokLetrehozasa() {
  const std::string tetelek = JOGCfile.Path();  // the wage-item file variable goes back to the company list
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string hh = HoSzoveg(ho);
    struct Fajl {
      RecordFile& f;
      void (*nyitas)();
      std::string nev;
    } const fajlok[] = {{BERJfile, BERJnyitas, "BERJ"}, {JOGCfile, JOGCnyitas, "BERD"}, {HMIDfile, HMIDnyitas, "HMID"}};
    for (const Fajl& f : fajlok) {
      const std::string ut = EvFajl(f.nev + hh + ".DTA");
      // The path must be assigned before the opening function runs, and the file closed before its
      // local copy is refreshed.
      f.f.Assign(ut);
      f.nyitas();
      f.f.Close();
      FileHelyire(ut);
    }
  }
  JOGCfile.Assign(tetelek);
}

std::string AdatlapDefinicioUtvonal() { return WFajl("ADATLAP" + AdatEv + ".DEF"); }

std::string EgybeJVutvonal() { return Utvonal(kEgybeJVfajl); }

KilepoTagsag EgybeJVtagsag(const JVtype& jv) {
  KilepoTagsag t{jv.ssz, jv.jvssz, {}};
  if (!FajlLetezik(EgybeJVutvonal())) return t;
  // The file may list the relationships of several employees: only his own count.
  for (const JVtype& e : ReadAllRecords<JVtype>(EgybeJVutvonal())) {
    if (e.ssz != jv.ssz) continue;
    t.egybe.push_back(e.jvssz);
    if (t.belep.empty() || e.belep < t.belep) t.belep = e.belep;
    // An open relationship keeps the whole period open.
    if (t.kilep.empty() || (!DatumUres(t.kilep) && (DatumUres(e.kilep) || e.kilep > t.kilep))) t.kilep = e.kilep;
  }
  return t;
}

std::pair<std::string, std::string> IgazoltIdotartam(const KilepoAdatok& a) {
  const KilepoTagsag& t = a.tagsag;
  // A summed paper whose list gave no entry date falls back to the dates of the certified
  // relationship.
  if (t.jvssz == 0 && !t.belep.empty()) return {t.belep, t.kilep};
  return {a.szemely.jogviszony.belep, a.szemely.jogviszony.kilep};
}

// The stable sort keeps each employee's records in the order read, so working-time records stay in
// month order and KotelezoPenztar still meets the first membership first.
template <class R>
void KilepoEv::Kulcsonkent<R>::Rendezes() {
  std::stable_sort(v.begin(), v.end(), [](const R& a, const R& b) { return a.ssz < b.ssz; });
}

// The binary search relies on Rendezes having run after the last record was added. An employee
// without records gets an empty vector.
template <class R>
std::vector<R> KilepoEv::Kulcsonkent<R>::Dolgozoe(int32_t ssz) const {
  const auto eleje = std::lower_bound(v.begin(), v.end(), ssz, [](const R& r, int32_t k) { return r.ssz < k; });
  const auto vege = std::upper_bound(eleje, v.end(), ssz, [](int32_t k, const R& r) { return k < r.ssz; });
  return std::vector<R>(eleje, vege);
}

// With csak set, the records of that employee are decoded into dolgozok_; without it, dolgozok_
// stays empty and the place lists are filled instead. Adatok relies on this split.
KilepoEv::KilepoEv(std::optional<int32_t> csak, KilepoReszek reszek) {
  for (int ho = 1; ho <= 12; ++ho) {
    const size_t h = static_cast<size_t>(ho - 1);
    if (reszek.eredmenyek) {
      // One employee's records are picked without decoding the others'; everyone's are read
      // employee by employee as the run asks for them.
      const std::string berj = FrissHelyiMasolat(BERJutvonal(ho));
      if (csak)
        for (BJtype& r : DolgozoEredmenyei(berj, *csak)) dolgozok_[r.ssz].eredmenyek[h].push_back(std::move(r));
      else
        eredmenyHelyek_.emplace_back(berj, BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
      if (reszek.tetelek) {
        const std::string berd = FrissHelyiMasolat(BERDutvonal(ho));
        if (csak)
          for (JRtype& r : DolgozoTetelei(berd, *csak)) dolgozok_[r.ssz].tetelek[h].push_back(std::move(r));
        else
          tetelHelyek_.emplace_back(berd, JRtype::kSize, DolgozoRekordHelyek::Mod::Futas);
      }
    }
    if (reszek.munkaido) {
      const std::string hmid = FrissHelyiMasolat(HMIDutvonal(ho));
      if (csak) {
        for (const HMIDtype& r : DolgozoMunkaidoi(hmid, *csak)) betegszabadsag_.v.emplace_back(r);
      } else if (FajlLetezik(hmid)) {
        // Everyone's year of working time: only the keys and the counter are taken out.
        RecordFile f(HMIDtype::kSize);
        f.Assign(hmid);
        f.OpenRead();
        OpenForBlock nyitva(f);
        std::vector<uint8_t> b(HMIDtype::kSize);
        for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
          f.ReadRaw(b.data());
          betegszabadsag_.v.emplace_back(b.data());
        }
        nyitva.Close();
      }
    }
  }
  if (reszek.eredmenyek) {
    // Only the data sheet needs them, and it stops without them (`AdatlapDefinicioKell`): the
    // other papers print whether they are there or not.
    const std::string def = AdatlapDefinicioUtvonal();
    if (FajlLetezik(def))
      for (const TABLADEFtype& d : ReadAllRecords<TABLADEFtype>(def)) adatlapKodok_.push_back(d.kod);
    nyitoAdatok_.v = Rekordok<ADATLAPtype>(FrissHelyiMasolat(EvFajl("ADATLAP" + AdatEv + ".DTA")), csak);
  }
  // Fund memberships are loaded whatever reszek asks for.
  penztarak_.v = Rekordok<NYPtype>(FrissHelyiMasolat(EvFajl("DOLGNYP.DTA")), csak);
  if (reszek.letiltasok) {
    // Garnishments are kept for every year in the company folder.
    const std::string tk = CegFajl("TARTASIKOT.DTA");
    letiltasok_.v = csak ? DolgozoLetiltasai(tk, *csak) : Rekordok<TKtype>(tk, csak);
  }
  // Sorting waits until all files are read, since Dolgozoe searches by halving and would miss
  // records in an unsorted vector.
  nyitoAdatok_.Rendezes();
  penztarak_.Rendezes();
  betegszabadsag_.Rendezes();
  letiltasok_.Rendezes();
}

// The records are selected by employee code alone; t is merely stored, for the membership tests
// made later. The returned value owns its copies, so it stays usable after the KilepoEv is gone.
KilepoAdatok KilepoEv::Adatok(const Szemely& sz, const KilepoTagsag& t) const {
  KilepoAdatok a;
  a.szemely = sz;
  a.tagsag = t;
  a.adatlapKodok = adatlapKodok_;
  for (size_t h = 0; h < eredmenyHelyek_.size(); ++h)
    a.eredmenyek[h] = eredmenyHelyek_[h].Olvas<BJtype>(sz.dolgozo.ssz);
  for (size_t h = 0; h < tetelHelyek_.size(); ++h) a.tetelek[h] = tetelHelyek_[h].Olvas<JRtype>(sz.dolgozo.ssz);
  const int32_t ssz = sz.dolgozo.ssz;
  a.nyitoAdatok = nyitoAdatok_.Dolgozoe(ssz);
  a.penztarak = penztarak_.Dolgozoe(ssz);
  a.betegszabadsag = betegszabadsag_.Dolgozoe(ssz);
  a.letiltasok = letiltasok_.Dolgozoe(ssz);
  const auto d = dolgozok_.find(ssz);
  // In a run for many people the search finds nothing and the function ends here, with the results
  // already read through the places above.
  if (d == dolgozok_.end()) return a;
  if (eredmenyHelyek_.empty()) a.eredmenyek = d->second.eredmenyek;
  if (tetelHelyek_.empty()) a.tetelek = d->second.tetelek;
  return a;
}

// The temporary KilepoEv loads every part for this one employee, so calling this in a loop rereads
// the year's files each time; for many people, build one KilepoEv and call Adatok.
KilepoAdatok KilepoAdatokBetoltese(const Szemely& sz, const KilepoTagsag& t) {
  return KilepoEv(sz.dolgozo.ssz).Adatok(sz, t);
}

// The membership test is needed because the employee's other relationships are in the same monthly
// vectors. With no matching record the result is a default BJtype.
BJtype BJrekOssz(const KilepoAdatok& a) {
  BJtype ossz;
  for (const auto& honap : a.eredmenyek)
    for (const BJtype& r : honap)
      if (BJadatTartozik(a.tagsag, r)) BJosszead(ossz, r);
  return ossz;
}

bool KulonIgazolt(int32_t jelleg) { return jelleg == 47 || jelleg == 48; }

int32_t BetegszabadsagNapjai(const KilepoAdatok& a) {
  int32_t n = 0;
  for (const BetegszabadsagNapok& r : a.betegszabadsag)
    if (HMIrekTartozik(a.tagsag, r)) n += r.napok;
  return n;
}

// A debt with a total of 100000 and 0 left is dropped, while one with a total of 0 is kept
// whatever hatra holds.
bool IgazolandoTartozas(const TKtype& r) { return r.hatra > 0 || r.ossz == 0; }

BJtype EgyszerusitettEredmeny(const KilepoAdatok& a) { return a.egyEredmeny ? *a.egyEredmeny : BJrekOssz(a); }

std::string JellegRovidNev(int32_t jelleg) {
  const std::string nev = KodtablaTetel(JellegTabla(), jelleg);
  // Without a "(" find returns npos and substr keeps the whole name. A blank before the bracket is
  // kept too.
  return nev.substr(0, nev.find('('));
}

// Both ends of the period are inclusive: a membership ending 2015.06.30 is still in force on
// 2015.06.30. A blank or empty-date end means it is still open. The employee code is tested here,
// so the vector may hold other people's records.
std::optional<NYPtype> KotelezoPenztar(const std::vector<NYPtype>& penztarak, int32_t ssz, const std::string& datum) {
  for (const NYPtype& p : penztarak) {
    const bool nyitott = Levag(p.vege).empty() || p.vege == kUresDatum || p.vege >= datum;
    if (p.ssz == ssz && p.kezd <= datum && nyitott && p.jelleg == 0) return p;
  }
  return std::nullopt;
}

// Each label is padded to 19 characters so that the values line up; a new label must keep that
// width.
std::vector<std::string> DolgozoSorok(const Szemely& sz, bool tajSzammal) {
  const DOLGOZOKtype& d = sz.dolgozo;
  std::vector<std::string> s{
      "Név:               " + sz.nev,
      "Születési név:     " + sz.szuletesiNev,
      "Anyja neve:        " + sz.anyjaNeve,
      "Szül.hely, idő:    " + d.szulhely + "; " + d.szulido,
  };
  if (tajSzammal) s.push_back("TAJ szám:          " + d.tajszam);
  s.push_back("Állandó lakóhelye: " + sz.allandoLakcim);
  s.push_back("Tartózkod. helye:  " + sz.tartozkodasiCim);
  return s;
}

std::string CegCime() {
  std::string s;
  // Blank parts are skipped before the separator is added, so a missing postcode or town leaves no
  // stray or double blank.
  for (const std::string& r : {PELTArek.irsz, PELTArek.varos, PELTArek.cim}) {
    const std::string t = Levag(r);
    if (t.empty()) continue;
    if (!s.empty()) s += ' ';
    s += t;
  }
  return NyomtathatoSzoveg(s);
}

// The width of 69 covers the town and date but not the indent or the "Kelt: " label, so a longer
// indent makes a longer line.
std::string KeltSor(const std::string& behuzas, const std::string& kelte) {
  return behuzas + "Kelt: " + BalraIgazit(NyomtathatoSzoveg(Levag(PELTArek.varos)) + ", " + kelte, 69);
}

bool MegadottCegnev() { return CONFIGrek.kif_nev == 1; }

bool KeltEsCegAlairas(const std::string& kelte) {
  NyomtatFile.WriteLn(KeltSor("    ", kelte));
  for (int i = 0; i < 3; ++i) NyomtatFile.WriteLn("");
  if (!MegadottCegnev()) return false;
  NyomtatFile.WriteLn("                                                                 __________________");
  // The name is centred in 20 columns starting after 64 blanks, which puts it under the signature
  // line above; the two must be moved together.
  NyomtatFile.WriteLn(std::string(64, ' ') + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
  return true;
}
