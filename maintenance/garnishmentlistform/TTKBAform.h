#pragma once
// "Tartási kötelezettség bontott adatbázis": on a development installation, the splits by
// beneficiary of the garnishments the recorded calculations deducted (TKBA<year>.DTA), listed
// like the movements.
#include "maintenance/garnishmentlistform/TTartasListaForm.h"

class TTKBAform : public TTartasListaForm {
 public:
  TTKBAform();

 protected:
  std::vector<std::string> Sorok(const TartasMozgasSzuro& sz, const std::string& dolgozok) override;
  bool Torles(int sor) override;

 private:
  std::vector<TKBtype> rekordok_;  // those the lines show, in order
};
