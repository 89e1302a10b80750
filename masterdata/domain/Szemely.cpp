#include "masterdata/domain/Szemely.h"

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
  return sz;
}
