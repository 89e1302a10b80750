#include "taxexport/exportwindow/AbevExportok.h"

#include <map>

#include "core/runtime/RunState.h"
#include "payroll/engine/KezeloKerdes.h"
#include "taxexport/m1508/Export1508.h"
#include "taxexport/m1558/Export1558.h"
#include "taxexport/yearly/M29Export.h"
#include "taxexport/yearly/M30Export.h"
#include "taxexport/notices/BejelentoLapok.h"
#include "taxexport/yearly/EvesExport.h"
#include "taxexport/yearly/M30Nyomtatas.h"

AbevForma AbevFormaNevbol(const std::string& n) {
  const std::string yy = AdatEv.size() >= 4 ? AdatEv.substr(2, 2) : std::string();
  if (n.starts_with(yy + "08")) return AbevForma::N1508;
  if (n.starts_with(yy + "58")) return AbevForma::N1558;
  if (n.starts_with("15T1041")) return AbevForma::T1041;
  if (n.starts_with("15T1042")) return AbevForma::T1042;
  if (n.starts_with("15M29")) return AbevForma::M29;
  if (n.find("15M30 (nyomtatás)") != std::string::npos) return AbevForma::M30nyomtatas;
  if (n.starts_with("15M30")) return AbevForma::M30;
  return AbevForma::Ismeretlen;
}

int AbevKezdoSzamlalo(AbevForma f) { return f == AbevForma::N1558 ? 1 : 0; }

namespace {

// The sole traders' return takes the list and its work file as the monthly return does.
void Havi1558(ExportKornyezet& k, AbevValasztas& v) {
  Valasztas1508 be;
  for (const AbevJVsor& s : v.jvlista)
    be.jvlista.push_back({s.szoveg, s.jelolt, s.szamfejtetlen, s.szamfejtett, s.ssz, s.jvssz, s.rekord});
  be.jvlistaFajl = v.jvlistaFajl;
  Export1558(k, be);
  for (size_t i = 0; i < be.jvlista.size() && i < v.jvlista.size(); ++i) v.jvlista[i].jelolt = be.jvlista[i].jelolt;
}

// The yearly forms take the list as lines they untick when done, with the certificate options,
// and ask their questions through the desktop's message boxes.
using EvesExportor = void (*)(ExportKornyezet&, EvesExportBemenet&, KezeloKerdes&);
AbevExportFuggveny Eves(EvesExportor fv) {
  return [fv](ExportKornyezet& k, AbevValasztas& v) {
    EvesExportBemenet be;
    for (const AbevJVsor& s : v.jvlista) be.JVlista.push_back({s.szoveg, s.jelolt, s.ssz, s.jvssz});
    be.opciok.CBegyszTilt = v.egyszTilt;
    be.opciok.CBegyszLevonassal = v.egyszLevonassal;
    be.opciok.RBEFOgarber = !v.EFOminber;
    be.opciok.CBjvOsszevon = v.jvOsszevon;
    be.opciok.CBkellJKedv = v.kellJKedv;
    be.opciok.CBadonyilTilt = v.adonyilTilt;
    be.csik = v.csik;
    AblakosKerdes kerdes;
    fv(k, be, kerdes);
    for (size_t i = 0; i < v.jvlista.size(); ++i) v.jvlista[i].jelolt = be.JVlista[i].jelolt;
  };
}

// One line per form as its exporter is built, e.g. {AbevForma::M29, ExportM29}.
const std::map<AbevForma, AbevExportFuggveny>& Exportorok() {
  static const std::map<AbevForma, AbevExportFuggveny> t = {
      {AbevForma::N1508, Export1508Ablakbol<AbevValasztas>},
      {AbevForma::N1558, Havi1558},
      {AbevForma::M29, Eves(ExportM29)},
      {AbevForma::M30, Eves(ExportM30)},
      {AbevForma::T1041, Lap15T1041},
      {AbevForma::T1042, Lap15T1042E},
      {AbevForma::M30nyomtatas, Eves(M30nyomt)},
  };
  return t;
}

std::map<AbevForma, AbevExportFuggveny>& Helyettesek() {
  static std::map<AbevForma, AbevExportFuggveny> t;
  return t;
}

}  // namespace

void AbevExportorHelyettes(AbevForma f, AbevExportFuggveny fv) {
  if (fv)
    Helyettesek()[f] = std::move(fv);
  else
    Helyettesek().erase(f);
}

AbevExportFuggveny AbevExportor(AbevForma f) {
  if (auto h = Helyettesek().find(f); h != Helyettesek().end()) return h->second;
  auto it = Exportorok().find(f);
  return it == Exportorok().end() ? AbevExportFuggveny{} : it->second;
}
