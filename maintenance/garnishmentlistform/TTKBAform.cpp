/*
 * Lists the splits through the base form and keeps their records in line order, so a line's index
 * also finds the record to delete.
 */
#include "maintenance/garnishmentlistform/TTKBAform.h"

#include "core/dialogs/SearchList.h"

TTKBAform::TTKBAform()
    : TTartasListaForm("TTKBAform", "Tartási kötelezettség bontott adatbázis", kTartasBontasFejsor) {}

std::vector<std::string> TTKBAform::Sorok(const TartasMozgasSzuro& sz, const std::string& dolgozok) {
  TartasLista<TKBtype> l = TartasBontasLista(sz, dolgozok);
  rekordok_ = std::move(l.rekordok);
  return l.sorok;
}

bool TTKBAform::Torles(int sor) {
  return TartasBontasTorles(LineRecordNumber(Lista.Items, sor), rekordok_.at(static_cast<size_t>(sor)));
}
