#pragma once
// "Bank export": the month's transfers (or the weekly advances' bank parts) as the group-transfer
// files of the bank's terminal program. The main menu sets `melyik` (1 monthly, 2 weekly) and
// ticks RBnormal before showing the window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files/IoError.h"
#include "payout/Rekordok.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

// The question naming the items an earlier batch of the month already sends, and its answers
// (IsmeteltValasz in order: the difference, the whole, nothing).
std::string IsmeteltTetelekKerdes(int honap, const std::vector<std::string>& tetelek);
const std::vector<std::string>& IsmeteltTetelekGombjai();
// The question naming the leavers whose transfers the unticked "Kilépett dolgozók bank utalása
// is" leaves out of the batch, with their whole sum.
std::string KilepettekKerdes(const std::vector<LakossagiTetel>& kimaradt);
// The weekly export's question naming the items of the range an earlier run already sent.
std::string HetiMarFeladottakKerdes(const std::vector<std::string>& nevek);
// The message of an export stopped by a record of what was sent that cannot be read, naming it.
std::string FeladasiNaploHibaUzenet(const IoError& e);
// The weekly export's warning naming the items left out for want of a valid account.
std::string HetiSzamlaNelkulFigyelmeztetes(const std::vector<std::string>& nevek);

class TBankExpForm : public ui::Form {
 public:
  TBankExpForm();

  int melyik = 1;

  ui::ComboBox CBbank{*this, "CBbank"};
  ui::Edit Eszlaszam{*this, "Eszlaszam"};
  ui::Edit ETazon{*this, "ETazon"};
  ui::Edit EUtvonal{*this, "EUtvonal"};
  ui::Button TallozasGomb{*this, "TallozasGomb", "&Tallózás"};
  ui::Label LHonap{*this, "LHonap", "Időszak"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label LKuldes{*this, "LKuldes", "Küldés"};
  ui::Edit EKuldes{*this, "EKuldes"};
  ui::Label LJovDat{*this, "LJovDat", "Jóváírás"};
  ui::Edit EJovDat{*this, "EJovDat"};
  ui::Label LKezd{*this, "LKezd", "Kezdő dátum"};
  ui::Edit EKezd{*this, "EKezd"};
  ui::Label LVege{*this, "LVege", "Záró dátum"};
  ui::Edit EVege{*this, "EVege"};
  ui::RadioButton RBnormal{*this, "RBnormal", "Normál havi utalás"};
  ui::CheckBox CBjarulek{*this, "CBjarulek", "Járulékok/adók utalása"};
  ui::CheckBox CBtartkot{*this, "CBtartkot", "Tartási kötelezettségek/letiltások"};
  ui::CheckBox CBlakossagi{*this, "CBlakossagi", "Lakossági számlára utalások"};
  ui::CheckBox CBkilepettis{*this, "CBkilepettis", "Kilépett dolgozók bank utalása is"};
  ui::RadioButton RBszelektiv{*this, "RBszelektiv", "Csak a lakossági utalás, az alábbi listában kiválasztottaknak"};
  ui::Button LakossagiBetoltesGomb{*this, "LakossagiBetoltesGomb", "&Lista betöltése"};
  // Indented by the width of the list's check boxes, so that the titles stand over their columns.
  ui::Label Fejlec{*this, "Fejlec",
                   "    SSz. JV Dolgozó neve               Munkakör         Bankszámla                Utalandó Ft"};
  ui::CheckListBox Lista{*this, "Lista"};
  ui::Button MindenkitGomb{*this, "MindenkitGomb", "&Mindenki"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senki"};
  ui::Label ListaElem{*this, "ListaElem"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Kilépés"};

  void FormActivate();
  void FormKeyDown(int& key, ui::Shift shift);
  void GombokatBeallit();
  void RBnormalClick();
  void RBszelektivClick();
  void LakossagiBetoltesGombClick();
  void ListaBetoltes();
  void ListaClick();
  void MindenkitGombClick();
  void SenkitGombClick();
  void EszlaszamExit();
  void ETazonExit();
  void EUtvonalExit();
  void TallozasGombClick();
  void RendbenGombClick();
  void Rendben();
  void BezarasGombClick();

  void AlapBetoltes();
  void AlapMentes();
  void UtvonalEllenorzes(const std::string& utv);
  // The three exports; each ends with the message or question naming "b_export.txt". False when
  // nothing was written.
  bool FeladasOTP();
  bool SzelektivFeladasGIRO();
  bool HetiFeladasOTP();

 private:
  std::string Kimenet();
  // `keszpenzre`: whose pay went to cash when their last account was deleted, named when the batch
  // is left with no item.
  bool CsoportosIras(const std::vector<std::string>& sorok, const std::string& telephely, CsoportosBeallitas b,
                     const std::vector<std::string>& keszpenzre = {});
  // The question before a month's batch is written again into a folder that holds it whole.
  CsoportosBeallitas HaviBeallitas() const;
  void Haladas(int p);
  // What the last batch left due or sent beyond what is due, for its closing message.
  std::string ZaroMegjegyzes() const;
  std::string maradt_;
  std::vector<DUTALtype> valaszthatok_;   // the list's entries, in order
  AtutalasiLista lista_;                  // the transfer list the list was built with
  std::map<std::string, uint64_t> lenyomat_;  // the month's calculations as they stood before it
};
