#include "payout/employees/DolgozoFelvevo.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"

DolgozoFelvevo::DolgozoFelvevo() : kovetkezo_(DolgozoKodJavaslat()) {
  for (const auto& d : ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")))
    if (!Levag(d.adoazon).empty()) adoazonok_.insert(Levag(d.adoazon));
}

bool DolgozoFelvevo::VanAdoazon(const std::string& adoazon) const {
  return adoazonok_.count(Levag(adoazon)) > 0;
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
  DOLGOZOKfile.Seek(DOLGOZOKfile.FileSize());
  DOLGOZOKfile.Write(r);
  z.Close();
  if (!Levag(r.adoazon).empty()) adoazonok_.insert(Levag(r.adoazon));
  return r.ssz;
}

int32_t DolgozoFelvevo::Foglal(DOLGOZOKtype& r, int32_t& szamlalo) {
  r.ssz = std::max(szamlalo, kovetkezo_);
  szamlalo = kovetkezo_ = r.ssz + 1;
  if (!Levag(r.adoazon).empty()) adoazonok_.insert(Levag(r.adoazon));
  return r.ssz;
}
