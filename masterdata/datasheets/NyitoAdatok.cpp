#include "masterdata/datasheets/NyitoAdatok.h"

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/text/QFuggvenyekUnit.h"

namespace {

// Every record of the file at `path`, which is created empty when missing.
template <class R>
std::vector<R> Mind(const std::string& path) {
  RecordFile f(R::kSize);
  f.Assign(path);
  OpenOrCreate(f);
  f.Close();
  return ReadAllRecords<R>(path);
}

}  // namespace

void NyitoMunkaLetrehozas(const std::string& adatok, const std::string& definicio, const std::string& munka,
                          int32_t ssz, int32_t jvssz) {
  // The rows come from the definitions shipped with the program; none made here, where an empty
  // one would stand newer than the program's and keep the refresh from copying it.
  const auto def = KotelezoTabla<TABLADEFtype>(definicio);
  std::vector<ADATLAPtype> sorok;
  for (ADATLAPtype r : Mind<ADATLAPtype>(adatok)) {
    if (r.ssz != ssz || r.jvssz != jvssz) continue;
    for (const TABLADEFtype& d : def)
      if (d.kod == r.kod) {
        r.enged = d.enged;
        break;
      }
    sorok.push_back(std::move(r));
  }
  if (sorok.empty())
    for (const TABLADEFtype& d : def) {
      ADATLAPtype r;
      r.kod = d.kod;
      r.nev = d.nev;
      r.enged = d.enged;
      sorok.push_back(std::move(r));
    }
  RecordFile f(ADATLAPtype::kSize);
  f.Assign(munka);
  f.Rewrite();
  for (ADATLAPtype& r : sorok) f.Write(r);
  f.Close();
}

std::string NyitoAdatSor(const ADATLAPtype& r, int64_t n) {
  std::string s = BalraIgazit(r.kod, 8) + " " + BalraIgazitVag(r.nev, 30);
  for (size_t k = 0; k < 6; ++k) s += " " + (r.enged[k] ? SzamFormaz(10, 0, r.ertek[k]) : std::string(10, ' '));
  return s + "      [" + std::to_string(n) + "]";
}

namespace {
std::vector<ADATLAPtype> Sajat(const std::vector<ADATLAPtype>& sorok, int32_t ssz, int32_t jvssz) {
  std::vector<ADATLAPtype> v;
  for (const ADATLAPtype& r : sorok)
    if (r.ssz == ssz && r.jvssz == jvssz) v.push_back(r);
  return v;
}

bool Azonosak(const std::vector<ADATLAPtype>& a, const std::vector<ADATLAPtype>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].ToBytes() != b[i].ToBytes()) return false;
  return true;
}

const ADATLAPtype* Kodu(const std::vector<ADATLAPtype>& sorok, const std::string& kod) {
  for (const ADATLAPtype& r : sorok)
    if (r.kod == kod) return &r;
  return nullptr;
}
}  // namespace

NyitoOlvasott NyitoOlvasas(const std::string& adatok, const std::string& munka, int32_t ssz, int32_t jvssz) {
  NyitoOlvasott o;
  o.lemez = Sajat(Mind<ADATLAPtype>(adatok), ssz, jvssz);
  o.alap = ReadAllRecords<ADATLAPtype>(munka);
  return o;
}

VisszairasEredmeny NyitoAdatTarolas(const std::string& adatok, const std::string& munka, int32_t ssz, int32_t jvssz,
                                    NyitoOlvasott& o) {
  // The file is written whole beside the old one: a failure halfway leaves every row as it was.
  ExclusiveLock zar(LockFolderFor(adatok));
  const auto regi = Mind<ADATLAPtype>(adatok);
  const auto most = Sajat(regi, ssz, jvssz);
  if (!Azonosak(most, o.lemez)) {
    o.friss = most;
    return VisszairasEredmeny::Valtozott;
  }
  std::vector<ADATLAPtype> uj;
  for (const ADATLAPtype& beirt : ReadAllRecords<ADATLAPtype>(munka)) {
    ADATLAPtype r = beirt;
    const ADATLAPtype* alap = Kodu(o.alap, beirt.kod);
    if (const ADATLAPtype* lemezen = Kodu(most, beirt.kod); lemezen && alap) {
      // Only what was typed goes onto the row as the file holds it; the columns a row may hold
      // come from the definition, as the window showed them.
      auto ki = lemezen->ToBytes();
      const auto a = alap->ToBytes(), b = beirt.ToBytes();
      MezokFrissre(ADATLAPtype::layout().fields(), a.data(), b.data(), ki.data(), ADATLAPtype::kSize);
      r.FromBytes(ki.data());
      r.enged = beirt.enged;
    }
    r.ssz = ssz;
    r.jvssz = jvssz;
    uj.push_back(r);
  }
  // A row only the file has (one the window never showed) stays.
  for (const ADATLAPtype& r : most)
    if (!Kodu(uj, r.kod)) uj.push_back(r);
  ReplaceFileByWriting(adatok, ADATLAPtype::kSize, [&](RecordFile& f) {
    for (const ADATLAPtype& r : regi)
      if (r.ssz != ssz || r.jvssz != jvssz) f.WriteCopy(r);
    for (ADATLAPtype& r : uj) f.Write(r);
  });
  o.lemez = uj;
  return VisszairasEredmeny::Irva;
}
