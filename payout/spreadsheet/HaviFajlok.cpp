#include "payout/spreadsheet/HaviFajlok.h"


void HaviFajlLetrehozas(RecordFile& f, void (*nyitas)(), const std::string& nev) {
  const std::string eredeti = f.Path();
  f.Assign(EvFajl(nev));
  nyitas();
  f.Close();
  f.Assign(eredeti);
}
