#pragma once
// "ABEV törzsadatok megadása": the employer's master data for the returns, the one record of
// "ABEVCONF.DTA" in the year folder, with the activity dates kept in "tevdatum.txt" of the
// company folder.
#include <string>

#include "core/files/RekordMuveletek.h"
#include "taxexport/Rekordok.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"

class TABEVtForm : public ui::Form {
 public:
  TABEVtForm();

  ui::Label LNev1{*this, "LNev1", "Adózó családi név"};
  ui::Edit Etitulus1{*this, "Etitulus1"};
  ui::Edit Evez_nev1{*this, "Evez_nev1"};
  ui::Edit Eker_nev1{*this, "Eker_nev1"};
  ui::Label LNev2{*this, "LNev2", "Adózó előző neve"};
  ui::Edit Etitulus2{*this, "Etitulus2"};
  ui::Edit Evez_nev2{*this, "Evez_nev2"};
  ui::Edit Eker_nev2{*this, "Eker_nev2"};
  ui::Label LCegnev{*this, "LCegnev", "Adózó / Cég neve"};
  ui::Edit Ecegnev{*this, "Ecegnev"};
  ui::Label LAzonosito{*this, "LAzonosito", "Azonosító"};
  ui::Edit Eazonosito{*this, "Eazonosito"};
  ui::Label LAdoazon{*this, "LAdoazon", "Adóazonosító jel"};
  ui::Edit Eadoazon{*this, "Eadoazon"};
  ui::Label LAdoszam{*this, "LAdoszam", "Adószám"};
  ui::Edit Eadoszam{*this, "Eadoszam"};
  ui::Label LJogeado{*this, "LJogeado", "Jogelőd adószáma"};
  ui::Edit Ejogeado{*this, "Ejogeado"};
  ui::Label LTorzs{*this, "LTorzs", "Törzsszám"};
  ui::Edit Etorzs_sz{*this, "Etorzs_sz"};
  ui::Label LAllamp{*this, "LAllamp", "Állampolgárság"};
  ui::ComboBox Eallamp{*this, "Eallamp"};
  ui::CheckBox CBkulfoldi{*this, "CBkulfoldi", "Külföldi"};
  ui::Label LKulfAll{*this, "LKulfAll", "Állam"};
  ui::Edit Ekulf_all{*this, "Ekulf_all"};
  ui::Label LOsterm{*this, "LOsterm", "Österm.igszám"};
  ui::Edit Eostermsz{*this, "Eostermsz"};
  ui::Label LCsalgazd{*this, "LCsalgazd", "Csádi gazd.ny.sz"};
  ui::Edit Ecsalgazd{*this, "Ecsalgazd"};
  ui::Label LRegSzam{*this, "LRegSzam", "Videkfejl.reg.szám"};
  ui::Edit Ereg_szam{*this, "Ereg_szam"};

  // One address block each: postcode, town, public-space name and kind, house number,
  // building, staircase, floor, door.
  struct Cim {
    Cim(TABEVtForm& f, const std::string& elotag, const std::string& felirat);
    ui::GroupBox GB;
    ui::Label LIrsz, LVaros, LUtca, LJell, LHazsz, LEpul, LLh, LEm, LAjto;
    ui::Edit Eirsz, Evaros, Eutca;
    ui::ComboBox CBjell;
    ui::Edit Ehazsz, Eepul, Elh, Eem, Eajto;
  };
  Cim all{*this, "all", "Székhely/thely"};
  Cim lev{*this, "lev", "Levelezési cím"};
  Cim th{*this, "th", "Lakóhely"};

  ui::Label LTelefon{*this, "LTelefon", "Telefon"};
  ui::Edit Etelefon{*this, "Etelefon"};
  ui::Label LEmail{*this, "LEmail", "E-mail"};
  ui::Edit Eemail{*this, "Eemail"};
  ui::Label LUinev{*this, "LUinev", "Ügyintéző"};
  ui::Edit Euinev{*this, "Euinev"};
  ui::Label LSzlaszam{*this, "LSzlaszam", "Számlaszám"};
  ui::Edit Eszlaszam{*this, "Eszlaszam"};
  ui::Label LBanknev{*this, "LBanknev", "Bank név"};
  ui::Edit Ebanknev{*this, "Ebanknev"};

  ui::GroupBox GBasz{*this, "GBasz", "Adatszolgáltató adatai"};
  ui::Label LAszNev{*this, "LAszNev", "Név"};
  ui::Edit Easz_nev{*this, "Easz_nev"};
  ui::Label LAszTel{*this, "LAszTel", "Telefon"};
  ui::Edit Easz_tel{*this, "Easz_tel"};
  ui::Label LAszAsz{*this, "LAszAsz", "Adószám"};
  ui::Edit Easz_asz{*this, "Easz_asz"};
  ui::Label LMNYP{*this, "LMNYP", "MNYP adatszolg. név"};
  ui::Edit EMNYPaszN{*this, "EMNYPaszN"};

  ui::Label LTevKezd{*this, "LTevKezd", "Tevékenység kezdete"};
  ui::Edit ETevKezd{*this, "ETevKezd"};
  ui::Label LTevVege{*this, "LTevVege", "Tevékenység vége"};
  ui::Edit ETevVege{*this, "ETevVege"};

  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void Betoltes();
  // An employer never recorded here is proposed as the company register holds it: name, tax
  // number and seat, to be checked and recorded.
  void CegadatokJavaslata();
  // The tax numbers whole and the activity dates real, before anything is stored.
  bool Ellenorzes();
  void Mentes();
  void RogzitesGombClick();
  void MegseGombClick();
  void CBall_jellChange();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  ui::FieldBinding<ABEVCONFtype> kotes_;
  // The settings as read: a save goes only over them.
  OlvasottRekord<ABEVCONFtype> olvasott_;
  // The kinds as loaded: the residence and mailing lists follow the seat list while they
  // started equal to it.
  int betoltottAll_ = 0, betoltottLev_ = 0, betoltottTh_ = 0;
};

// The stored item index of a public-space kind list: the chosen item, or -1 for a typed text
// that is no item of the list.
int JellegIndex(const ui::ComboBox& cb);
