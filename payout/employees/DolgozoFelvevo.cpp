#include "payout/employees/DolgozoFelvevo.h"

#include "core/files/RekordMuveletek.h"

#include <algorithm>
#include <stdexcept>

#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"

DolgozoFelvevo::DolgozoFelvevo() : kovetkezo_(DolgozoKodJavaslat()) {
  // Only the tax identifier of each employee is read: decoding whole employee records of a large
  // company costs many times the reading.
  static const rec::FieldInfo& mezo = [] () -> const rec::FieldInfo& {
    for (const rec::FieldInfo& f : DOLGOZOKtype::layout().fields())
      if (f.name == "adoazon") return f;
    throw std::logic_error("no field adoazon in DOLGOZOKtype");
  }();
  ForEachRecord(
      Utvonal(kDOLGOZOKfajl), DOLGOZOKtype::kSize, [&](int64_t n) { adoazonok_.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        std::string adoazon = Levag(rec::GetText(p + mezo.offset, mezo.capacity));
        if (!adoazon.empty()) adoazonok_.push_back(std::move(adoazon));
      });
  std::sort(adoazonok_.begin(), adoazonok_.end());
}

bool DolgozoFelvevo::VanAdoazon(const std::string& adoazon) const {
  const std::string a = Levag(adoazon);
  return std::binary_search(adoazonok_.begin(), adoazonok_.end(), a) || hozzaadottak_.count(a) > 0;
}

int32_t DolgozoFelvevo::Felvesz(DOLGOZOKtype& r) {
  // Every code goes through the counter, so an employee typed in on another workstation later
  // never gets a code handed out here.
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  r.ssz = SSZCONFkovetkezo(kovetkezo_);
  kovetkezo_ = r.ssz + 1;
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  OpenForBlock z(DOLGOZOKfile);
  RekordHozzafuzes(DOLGOZOKfile, r);
  z.Close();
  if (!Levag(r.adoazon).empty()) hozzaadottak_.insert(Levag(r.adoazon));
  return r.ssz;
}

int32_t DolgozoFelvevo::Foglal(DOLGOZOKtype& r, int32_t& szamlalo) {
  r.ssz = std::max(szamlalo, kovetkezo_);
  szamlalo = kovetkezo_ = r.ssz + 1;
  if (!Levag(r.adoazon).empty()) hozzaadottak_.insert(Levag(r.adoazon));
  return r.ssz;
}
