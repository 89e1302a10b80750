#include "masterdata/domain/Szemely.h"

#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/SzemelySzovegek.h"

Szemely SzemelyErtek(const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& munka) {
  Szemely sz;
  sz.dolgozo = d;
  sz.jogviszony = jv;
  sz.munka = munka;
  sz.nev = DolgozoNev(d);
  sz.szuletesiNev = SzuletesiNev(d);
  sz.anyjaNeve = AnyjaNeve(d);
  sz.allandoLakcim = AllandoLakcim(d);
  sz.tartozkodasiCim = TartozkodasiCim(d);
  // The value every paper prints a person from: a typed page break or font escape prints as the
  // text it is on all of them.
  NyomtathatoMezok(sz.dolgozo);
  NyomtathatoMezok(sz.jogviszony);
  NyomtathatoMezok(sz.munka);
  for (std::string* s : {&sz.nev, &sz.szuletesiNev, &sz.anyjaNeve, &sz.allandoLakcim, &sz.tartozkodasiCim})
    *s = NyomtathatoSzoveg(*s);
  return sz;
}
