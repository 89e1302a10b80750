#include "masterdata/otheremployers/TobbesFoglalkoztatok.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"

namespace {

KulcsEgyezes TobbesKulcs(int32_t dolgozo, int32_t jogviszony, int32_t ssz) {
  return Kulcs<TFtype>(
      [=](const TFtype& r) { return r.dolgozo == dolgozo && r.jogviszony == jogviszony && r.ssz == ssz; });
}

std::vector<TFtype> Rekordok(RecordFile& f) {
  std::vector<TFtype> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    TFtype r;
    r.FromBytes(raw.data());
    v.push_back(r);
  }
  return v;
}

// Points the shared file variable at the file of `dolgozo` and opens it.
void Nyitas(int32_t dolgozo) {
  TOBBESFOGLfile.Assign(TobbesFajl(dolgozo));
  TOBBESFOGLnyitas();
}

}  // namespace

const char* const kTobbesListaFejlec = "SSz. Név                            Adószám       Kezdete      Vége";
const char* const kTobbesValasztoFejlec =
    "SSz. Foglalkoztató neve             Adószám         Érv.kezd.  Érv.vége   /";

std::string TobbesFajl(int32_t dolgozo) {
  return EvFajl(dolgozo != 0 ? "TOBBESFOGL_DOLG.DTA" : "TOBBESFOGL.DTA");
}

std::string TobbesListaSor(const TFtype& r, int64_t n) {
  const std::string adoszam = Levag(r.adoazon).empty() ? r.adoszam : r.adoazon;
  return JobbraIgazit(std::to_string(r.ssz), 4) + " " + BalraIgazitVag(r.nev, 30) + " " +
         BalraIgazitVag(adoszam, 13) + " " + r.kezd + " " + r.vege + "         " + ListLine("", n);
}

std::vector<TFtype> TobbesRekordok(int32_t dolgozo) {
  Nyitas(dolgozo);
  OpenForBlock z(TOBBESFOGLfile);
  auto rekordok = Rekordok(TOBBESFOGLfile);
  z.Close();
  return rekordok;
}

std::vector<TobbesListaTetel> TobbesListaTetelek(int32_t dolgozo, int32_t jogviszony) {
  std::vector<TobbesListaTetel> v;
  const auto rekordok = TobbesRekordok(dolgozo);
  for (size_t n = 0; n < rekordok.size(); ++n) {
    const TFtype& r = rekordok[n];
    if (r.dolgozo == dolgozo && r.jogviszony == jogviszony) v.push_back({TobbesListaSor(r, static_cast<int64_t>(n)), r.ssz});
  }
  return v;
}

std::vector<std::string> TobbesLista(int32_t dolgozo, int32_t jogviszony) {
  std::vector<std::string> v;
  for (TobbesListaTetel& t : TobbesListaTetelek(dolgozo, jogviszony)) v.push_back(std::move(t.sor));
  return v;
}

int64_t TobbesUjrakeres(int32_t dolgozo, int32_t jogviszony, int32_t ssz, int64_t n, TFtype& r) {
  Nyitas(dolgozo);
  OpenForBlock z(TOBBESFOGLfile);
  n = RekordUjrakeres(TOBBESFOGLfile, n, TobbesKulcs(dolgozo, jogviszony, ssz));
  if (n >= 0) {
    TOBBESFOGLfile.Seek(n);
    TOBBESFOGLfile.Read(r);
  }
  z.Close();
  return n;
}

// The record as the usage log names it: (employee/relationship) serial.
static std::string TobbesNaploKulcs(const TFtype& r) {
  return "(" + std::to_string(r.dolgozo) + "/" + std::to_string(r.jogviszony) + ") " + std::to_string(r.ssz);
}

VisszairasEredmeny TobbesVisszairas(TFtype& r, int64_t& pozicio, OlvasottRekord<TFtype>& olvasott) {
  Nyitas(r.dolgozo);
  OpenForBlock z(TOBBESFOGLfile);
  const VisszairasEredmeny e =
      RekordVisszairas(TOBBESFOGLfile, pozicio, r, TobbesKulcs(r.dolgozo, r.jogviszony, r.ssz), olvasott);
  z.Close();
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Többes foglalkoztató módosítása: " + TobbesNaploKulcs(r));
  return e;
}

void TobbesRogzites(TFtype& r, int64_t& pozicio) {
  Nyitas(r.dolgozo);
  OpenForBlock z(TOBBESFOGLfile);
  RekordIrasLepes lepes(TOBBESFOGLfile);
  int32_t ssz = 1;
  for (const TFtype& d : Rekordok(TOBBESFOGLfile))
    if (d.dolgozo == r.dolgozo && d.jogviszony == r.jogviszony && d.ssz >= ssz) ssz = d.ssz + 1;
  r.ssz = ssz;
  pozicio = RekordHozzafuzes(TOBBESFOGLfile, r);
  z.Close();
  HNirasValtozasUtan("Többes foglalkoztató felvitele: " + TobbesNaploKulcs(r));
}

bool TobbesTorles(int64_t n, int32_t dolgozo, int32_t jogviszony, int32_t ssz) {
  // Closing the gap rewrites the file: no other workstation may write it meanwhile.
  ExclusiveLock zar(CegUtvonal());
  const KulcsEgyezes kulcs = TobbesKulcs(dolgozo, jogviszony, ssz);
  Nyitas(dolgozo);
  OpenForBlock z(TOBBESFOGLfile);
  n = RekordUjrakeres(TOBBESFOGLfile, n, kulcs);
  if (n < 0) return false;
  TFtype r;
  TOBBESFOGLfile.Seek(n);
  TOBBESFOGLfile.Read(r);
  TarbaIrasEgyszer(EvFajl(dolgozo != 0 ? "TOBBESFOGL_DOLGTORL.DTA" : "TOBBESFOGLTORL.DTA"), r);
  const bool torolve = RekordTorlesKulccsal(TOBBESFOGLfile, n, kulcs);
  z.Close();
  if (torolve) HNirasValtozasUtan("Többes foglalkoztató törlése: " + TobbesNaploKulcs(r));
  return torolve;
}
