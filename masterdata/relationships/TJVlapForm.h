#pragma once
// "Jogviszony adatlapja": the data sheet of one employment relationship. It edits `JOGVISZrek`
// for the employee in `DOLGOZOKrek`; the caller sets `pozicio` (-1 for a new relationship) and
// reloads its list when `valtozott` is true afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"
#include "ui/KihagyoEdit.h"

class TJVlapForm : public TAdatlapForm {
 public:
  TJVlapForm();

  int64_t pozicio = -1;
  bool valtozott = false;

  ui::Label LJelleg{*this, "LJelleg", "Fogl. jellege"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::Label LTanszerz{*this, "LTanszerz", "Tanuló.szerz. fajta"};
  ui::ComboBox CBtanszerzFajta{*this, "CBtanszerzFajta"};
  ui::Label LEgyszerusitett{*this, "LEgyszerusitett", "Egyszerűsített foglalkoztatás esetén"};
  ui::CheckBox CBaktiv{*this, "CBaktiv", "A jogviszony aktív"};
  ui::CheckBox CBkulf_biz{*this, "CBkulf_biz", "Egyszerűsített foglalkoztatott személy másik államban biztosított"};
  ui::Label LErvenyesseg{*this, "LErvenyesseg", "Érvényességi adatok"};
  ui::Label LBelep{*this, "LBelep", "Belépés"};
  ui::Edit EBelep{*this, "EBelep"};
  ui::Label LKilep{*this, "LKilep", "Kilépés"};
  ui::Edit EKilep{*this, "EKilep"};
  ui::Label LMszMod{*this, "LMszMod", "Megszűnés mód"};
  ui::Edit EMszMod{*this, "EMszMod"};
  ui::Label LJVkezd{*this, "LJVkezd", "Érv.kezd"};
  ui::Edit EJVkezd{*this, "EJVkezd"};
  ui::Label LJVvege{*this, "LJVvege", "Érv.vége"};
  ui::Edit EJVvege{*this, "EJVvege"};
  ui::Label LAzon{*this, "LAzon", "Alk. minősége kód (08 bevalláshoz)"};
  ui::KihagyoEdit Eazon{*this, "Eazon"};
  ui::Label LJvfajt{*this, "LJvfajt", "Fogl. módja"};
  ui::ComboBox CBjvfajt{*this, "CBjvfajt"};
  ui::Label LEKHOhatar{*this, "LEKHOhatar", "EKHO alá eső jövedelem értékhatára"};
  ui::ComboBox CBEKHOhatar{*this, "CBEKHOhatar"};
  ui::Label LSpkezd{*this, "LSpkezd", "Spec.jv.kezdet"};
  ui::Edit Espkezd{*this, "Espkezd"};
  ui::Label LSpvege{*this, "LSpvege", "Spec.jv. vége"};
  ui::Edit Espvege{*this, "Espvege"};
  ui::Label LSpecAlap{*this, "LSpecAlap", "Alap megerősítés számfejtéskor"};
  ui::ComboBox CBspecAlapBekeres{*this, "CBspecAlapBekeres"};
  ui::Label LJTeny{*this, "LJTeny", "Járulék alap"};
  ui::ComboBox CBj_teny{*this, "CBj_teny"};
  ui::Label LJarAlap{*this, "LJarAlap", "Járulék alap"};
  ui::Edit EjarAlap{*this, "EjarAlap"};
  ui::Label LJarAlapFt{*this, "LJarAlapFt", "Ft"};
  ui::Label LEvesEHO{*this, "LEvesEHO", "EHO éves max."};
  ui::Edit EEvesEHO{*this, "EEvesEHO"};
  ui::Label LEvesEHOFt{*this, "LEvesEHOFt", "Ft (0=automata)"};
  ui::Label LMashol{*this, "LMashol", "Máshol fizet járulékot"};
  ui::Label LJarFizASZ{*this, "LJarFizASZ", "Adószám"};
  ui::Edit EJarFizASZ{*this, "EJarFizASZ"};
  ui::Label LJarFizNev{*this, "LJarFizNev", "Név"};
  ui::Edit EJarFizNev{*this, "EJarFizNev"};
  ui::Label LCsalkedv{*this, "LCsalkedv", "Családi kedvezmény"};
  ui::ComboBox CBcsalkedv{*this, "CBcsalkedv"};
  ui::Label LElsohazas{*this, "LElsohazas", "Első házas kedv."};
  ui::ComboBox CBelsohazasfajta{*this, "CBelsohazasfajta"};
  ui::Label LElsohazasOsszeg{*this, "LElsohazasOsszeg", "Havi adóalap csk."};
  ui::Edit Eelsohazasosszeg{*this, "Eelsohazasosszeg"};
  ui::Label LTavdij{*this, "LTavdij", "Távolléti díj mértéke"};
  ui::Edit Etavdij{*this, "Etavdij"};
  ui::Label LTavdijSzazalek{*this, "LTavdijSzazalek", "%"};
  ui::CheckBox CBbanktilt{*this, "CBbanktilt", "Jövedelem bankszámlára utalás tiltása ebben a jogviszonyban"};
  ui::CheckBox CBszakkTilt{*this, "CBszakkTilt", "Szakképzési hozzájárulás tiltása ebben a jogviszonyban"};
  ui::CheckBox CBtobbesJV{*this, "CBtobbesJV", "Több foglalkoztatóval létesített jogviszony, \"1112\""};
  // Says beside the buttons what still keeps "Rögzítés" greyed out.
  ui::Label LHianyzik{*this, "LHianyzik"};
  // A leaver's leave to settle, said on the sheet as the leaving date is left: a box there would
  // take the keys the clerk types on into the next field.
  ui::Label LSzabadsag{*this, "LSzabadsag"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  void Mentes();
  bool AdatokRendben();
  void RogzitesGombClick();
  void MegseGombClick();

 protected:
  void Megse() override { MegseGombClick(); }

 public:
  void CBjellegChange();
  void CBjvfajtChange();
  void CBjvfajtExit();
  void CBj_tenyChange();
  void CBtobbesJVClick();
  void CBelsohazasfajtaChange();
  void EazonEnter();
  void RogzGombEng();
  void EBelepEnter();
  void EBelepExit();
  void EKilepEnter();
  void EKilepExit();

 private:
  void Elrendezes();
  int NyugdijStatusz() const;
  // False when the date field is left for "Mégse": nothing is copied or computed from it then.
  bool DatumElhagyas() const;
  std::string belepElotte_, kilepElotte_;
  ui::FieldBinding<JVtype> kotes_;   // shown before the kind rules run
  ui::FieldBinding<JVtype> utana_;   // shown after them
  OlvasottRekord<JVtype> olvasott_;
};
