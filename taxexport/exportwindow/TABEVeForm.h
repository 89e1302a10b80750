#pragma once
// "ÁNYK export átadás": the one window through which every return, notice and certificate is
// exported for the tax authority's form filler. The main window sets `nyomtatvany` and shows it;
// the export button runs the optional data check and then the form's exporter.
#include <string>
#include <vector>

#include "core/dialogs/SearchList.h"
#include "taxexport/exportwindow/AbevExportok.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TABEVeForm : public ui::Form {
 public:
  TABEVeForm();

  std::string nyomtatvany;
  bool ok = false;

  ui::Label Label1{*this, "Label1"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel"};
  ui::Label JVlabel{*this, "JVlabel"};
  ui::Label LHonap{*this, "LHonap", "Hónap"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label LIdoszak{*this, "LIdoszak", "Időszak"};
  ui::Edit Ekezd{*this, "Ekezd"};
  ui::Edit Evege{*this, "Evege"};
  ui::Label LKelt{*this, "LKelt", "Kelte"};
  ui::Edit EKelt{*this, "EKelt"};
  ui::Label LBevTipus{*this, "LBevTipus", "Bev. típusa"};
  ui::ComboBox CBbevTipus{*this, "CBbevTipus"};
  ui::Label LBevFajta{*this, "LBevFajta", "Bev. fajtája"};
  ui::ComboBox CBbevFajta{*this, "CBbevFajta"};
  ui::Label LUtvonal{*this, "LUtvonal", "Útvonal"};
  ui::Edit Eutvonal{*this, "Eutvonal"};
  ui::Button Valasztgomb{*this, "Valasztgomb", "Választás"};
  ui::Button Button1{*this, "Button1", "Útvonal másolása a többi cégbe"};
  ui::CheckBox CBmasikGep{*this, "CBmasikGep", "Az ÁNYK másik számítógépen van, nem ezen!"};
  ui::Label LOlvUtv{*this, "LOlvUtv", "Beolv. útvonal"};
  ui::Edit EOlvUtv{*this, "EOlvUtv"};
  ui::Label Label2{*this, "Label2", "M30!"};
  ui::CheckBox CBegyszTilt{*this, "CBegyszTilt", "Egyszerűsített kifiz. tiltása"};
  ui::CheckBox CBegyszLevonassal{*this, "CBegyszLevonassal", "Egyszerűsítettből mentesített összeg levonása"};
  ui::RadioButton RBEFOminber{*this, "RBEFOminber", "4830 Ft Min. bér mentesített", 1};
  ui::RadioButton RBEFOgarber{*this, "RBEFOgarber", "5620 Ft Gar. bér mentesített", 1};
  ui::CheckBox CBadonyilTilt{*this, "CBadonyilTilt", "Adónyilatkozat tiltása a kijelöltek nyomtatásakor"};
  ui::CheckBox CBjvOsszevon{*this, "CBjvOsszevon", "Jogviszonyok összevonása"};
  ui::CheckBox CBkellJKedv{*this, "CBkellJKedv",
                           "Akkor is kérem a járulékkedv. táblát, ha nem volt családi jár.kedv igénybevétel"};
  ui::Label LAllapot{*this, "LAllapot", "Állapot"};
  ui::ListBox Lista1{*this, "Lista1"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button MindetGomb{*this, "MindetGomb", "Mindenkit &jelöl"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit nem jelöl"};
  ui::Button ExportGomb{*this, "ExportGomb", "&Export"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Bezárás"};

  // The form `nyomtatvany` names, and the chosen month (0 while the form has none).
  AbevForma Forma() const { return AbevFormaNevbol(nyomtatvany); }
  int Honap() const { return CBhonap.Enabled && CBhonap.ItemIndex > 0 ? CBhonap.ItemIndex : 0; }

  void FormActivate();
  void FormClose();
  void CBhonapChange();
  void EkezdExit();
  void SzuresBe(int& key, ui::Shift shift);
  void JVlistaOsszerak();
  void JVlistaBetoltes();
  void JVlistaClick();
  void MindetGombClick();
  void SenkitGombClick();
  void EutvonalExit();
  void ValasztgombClick();
  void Button1Click();
  void CBmasikGepClick();
  void CBegyszLevonassalClick();
  void CBegyszTiltClick();
  void CBjvOsszevonClick();
  void ExportGombClick();
  void MegseGombClick();

 private:
  void ListaUjra();
  void JVlabelBeallitas();
  bool HonapHasznalt() const;
  bool MunkaltatoiAdatokMegvannak();
  int jvpozi_ = -1;
  // The lines as the list was made, each with its relationship's key and what the month held for
  // it then; a shown line finds its own by the place stored with it.
  std::vector<AbevJVsor> jvSorok_;
  int szamlalo_ = 0;
  std::string kereso_;
  SearchList search_{JVlista, KeresoLabel, TajekLabel, kereso_};
  ExportKornyezet kornyezet_;
};
