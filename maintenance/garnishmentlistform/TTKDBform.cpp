/*
 * Lists the movements through the base form, keeping each record at its line's index, so that a
 * delete can pass both record number and record.
 */
#include "maintenance/garnishmentlistform/TTKDBform.h"

#include "core/dialogs/SearchList.h"

TTKDBform::TTKDBform()
    : TTartasListaForm("TTKDBform", "Tartási kötelezettségek részletes adatai", kTartasMozgasFejsor) {}

std::vector<std::string> TTKDBform::Sorok(const TartasMozgasSzuro& sz, const std::string& dolgozok) {
  TartasLista<TKMtype> l = TartasMozgasLista(sz, dolgozok);
  rekordok_ = std::move(l.rekordok);
  return l.sorok;
}

bool TTKDBform::Torles(int sor) {
  return TartasMozgasTorles(LineRecordNumber(Lista.Items, sor), rekordok_.at(static_cast<size_t>(sor)));
}
