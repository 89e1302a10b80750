#pragma once
// "Tartási kötelezettségek részletes adatai": the garnishment movements of the recorded
// calculations, by employee and month; read only outside a development installation.
#include "maintenance/garnishmentlistform/TTartasListaForm.h"

class TTKDBform : public TTartasListaForm {
 public:
  TTKDBform();

 protected:
  std::vector<std::string> Sorok(const TartasMozgasSzuro& sz, const std::string& dolgozok) override;
  bool Torles(int sor) override;

 private:
  std::vector<TKMtype> rekordok_;  // those the lines show, in order
};
