#include "masterdata/datasheets/TablaDefiniciok.h"

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/RekordRendezes.h"
#include "core/text/QFuggvenyekUnit.h"

const char* const kAdatlapFejlec =
    "Kód      Megnevezés                    \"A\" oszlop \"B\" oszlop \"C\" oszlop \"D\" oszlop \"E\" oszlop \"F\" oszlop";

namespace {

struct Fajl {
  RecordFile f{TABLADEFtype::kSize};
  explicit Fajl(const std::string& path) {
    f.Assign(path);
    OpenOrCreate(f);
  }
};

}  // namespace

bool TablaDefFejlec(const TABLADEFtype& r) { return r.nev.starts_with("\\"); }

std::string TablaDefSor(const TABLADEFtype& r, int64_t n) {
  std::string s = BalraIgazit(r.kod, 8) + " ";
  if (TablaDefFejlec(r)) {
    s += BalraIgazitVag(r.nev.substr(1), 95);
  } else {
    s += BalraIgazitVag(r.nev, 30);
    for (size_t k = 0; k < 6; ++k)
      s += " " + (r.enged[k] ? (Levag(r.keplet[k]).empty() ? std::string("|  ADAT  |") : BalraIgazitVag(r.keplet[k], 10))
                             : std::string("----------"));
  }
  return s + "      [" + std::to_string(n) + "]";
}

bool TablaDefFelvetel(const std::string& path, TABLADEFtype r) {
  ExclusiveLock zar(LockFolderFor(path));
  Fajl d(path);
  OpenForBlock z(d.f);
  for (const auto& raw : ReadAllRecordsRaw(d.f)) {
    TABLADEFtype x;
    x.FromBytes(raw.data());
    if (x.kod == r.kod) return false;
  }
  d.f.Seek(d.f.FileSize());
  d.f.Write(r);
  z.Close();
  return true;
}

VisszairasEredmeny TablaDefModositas(const std::string& path, int64_t& n, TABLADEFtype& r,
                                     OlvasottRekord<TABLADEFtype>& olvasott) {
  TABLADEFtype eredeti;
  eredeti.FromBytes(olvasott.olvasott.data());
  const std::string kod = eredeti.kod;
  Fajl d(path);
  OpenForBlock z(d.f);
  const VisszairasEredmeny e =
      RekordVisszairas(d.f, n, r, Kulcs<TABLADEFtype>([&kod](const TABLADEFtype& x) { return x.kod == kod; }), olvasott);
  z.Close();
  return e;
}

bool TablaDefTorles(const std::string& path, int64_t n, const TABLADEFtype& eredeti) {
  // Closing the gap rewrites the file every company shares.
  ExclusiveLock zar(LockFolderFor(path));
  Fajl d(path);
  OpenForBlock z(d.f);
  const bool kesz = RekordTorlesKulccsal(d.f, n, AzonosBajtok(eredeti));
  z.Close();
  return kesz;
}

bool TablaDefMozgatas(const std::string& path, int64_t n, const TABLADEFtype& r, int64_t masik,
                      const TABLADEFtype& masikRek) {
  Fajl d(path);
  OpenForBlock z(d.f);
  const bool kesz = RekordCsereKulccsal(d.f, n, AzonosBajtok(r), masik, AzonosBajtok(masikRek));
  z.Close();
  return kesz;
}

bool TablaDefMozgatas(const std::string& path, int64_t n, bool fel) {
  Fajl d(path);
  OpenForBlock z(d.f);
  // Swapped as one step beside the sheets' write-backs: a save between would land on the other
  // definition's place.
  RekordIrasLepes lepes(d.f);
  const int64_t masik = fel ? n - 1 : n + 1;
  if (n < 0 || masik < 0 || n >= d.f.FileSize() || masik >= d.f.FileSize()) return false;
  RekordCsere(d.f, n, masik);
  z.Close();
  return true;
}

void TablaDefRendezes(const std::string& path) {
  ExclusiveLock zar(LockFolderFor(path));
  Fajl d(path);
  SortRecordFile<TABLADEFtype>(d.f, 2, [](const TABLADEFtype& r) { return r.kod; });
}
