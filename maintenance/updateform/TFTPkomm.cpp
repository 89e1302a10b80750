/*
 * Collects a short message with its addressee and sender and leaves it in the company's UZENET.TXT
 * for the caller to send. The two names live in one-line company files: activation loads them and
 * leaving a field stores it, so they outlast a cancelled message. The caller shows the window
 * modally and then reads `ok`.
 */
#include "maintenance/updateform/TFTPkomm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/files/FajlLetezes.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"

namespace {
// The names are kept for the next message as they are left; a change is logged, as the files
// are none the usage log follows.
void EgySor(const std::string& fajl, const std::string& szoveg, const std::string& mit) {
  SorTarolasNaplozva(CegFajl(fajl), Levag(szoveg), mit);
}
// A missing file and one that cannot be read both give an empty string, so the window opens with a
// blank name instead of an error.
std::string ElsoSor(const std::string& fajl) {
  std::string sor;
  const std::string p = CegFajl(fajl);
  if (FajlVan(p) && ElsoSorOlvasas(p, sor) == 0) return sor;
  return {};
}
}  // namespace

TFTPkomm::TFTPkomm() : ui::Form("TFTPkomm") {
  Caption = "FTP kommunikáció";
  Width = 560;
  Height = 420;
  OnActivate = On(&TFTPkomm::FormActivate);
  EKinek.OnExit = On(&TFTPkomm::EKinekExit);
  EKinek.ElhagyasIr = true;   // its leave stores it for next time
  EKitol.OnExit = On(&TFTPkomm::EKitolExit);
  EKitol.ElhagyasIr = true;   // its leave stores it for next time
  KuldesGomb.OnClick = On(&TFTPkomm::KuldesGombClick);
  BitBtn1.OnClick = On(&TFTPkomm::BitBtn1Click);
  BitBtn1.Cancel = true;
  auto& l = Layout();
  auto& g = l.Grid();
  g.Cell(0, 0, Label1).Cell(0, 1, EKinek).Cell(0, 2, Label2);
  g.Cell(1, 0, Label3).Cell(1, 1, EKitol).Cell(1, 2, Label4);
  l.Add(Label5);
  l.Add(Uzenet, 1);
  l.Buttons().Add(KuldesGomb).Add(BitBtn1);
}

void TFTPkomm::FormActivate() {
  // Cleared at each activation, so an earlier sending does not count for this showing.
  ok = false;
  EKinek.Clear();
  EKitol.Clear();
  Uzenet.Lines.Clear();
  EKinek.Text = ElsoSor("FFKINEK.TXT");
  EKitol.Text = ElsoSor("FFKITOL.TXT");
  EKinek.SetFocus();
}

void TFTPkomm::EKinekExit() { EgySor("FFKINEK.TXT", EKinek.Text, "Üzenet címzettje"); }

void TFTPkomm::EKitolExit() { EgySor("FFKITOL.TXT", EKitol.Text, "Üzenet feladója"); }

void TFTPkomm::KuldesGombClick() {
  ok = true;
  const std::vector<std::string> sorok = Uzenet.Lines.Lines();
  // The two name lines are written even when blank, so the message text begins at the third line.
  ReplaceTextFile(CegFajl("UZENET.TXT"), [&](TextFile& f) {
    f.WriteLn("KINEK: " + Levag(EKinek.Text));
    f.WriteLn("KITOL: " + Levag(EKitol.Text));
    for (const std::string& s : sorok) f.WriteLn(s);
  });
  Close();
}

void TFTPkomm::BitBtn1Click() {
  ok = false;
  Close();
}
