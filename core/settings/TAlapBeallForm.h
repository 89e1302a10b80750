#pragma once
// "Alapbeállítások": the company settings of the year, the print layout and the workstation's
// automatic update switch.
#include "core/files/Rekordok.h"
#include "core/settings/AlapBeallitasok.h"
#include "ui/Controls.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"

class TAlapBeallForm : public ui::Form {
 public:
  TAlapBeallForm();

  ui::CheckBox CBintFriss{*this, "CBintFriss", "Automatikus frissítés keresés Interneten"};
  ui::CheckBox CBkifizetohely{*this, "CBkifizetohely", "TB Kifizetőhely"};
  ui::ComboBox CBkifmod{*this, "CBkifmod"};
  ui::CheckBox CBlap0901{*this, "CBlap0901", "ÁNYK M08 09-01 lap kitöltés nullákkal, akkor is, ha üres"};
  ui::Edit ETEAOR{*this, "ETEAOR"};
  ui::ComboBox CBadomod{*this, "CBadomod"};
  ui::ComboBox CBspecbeall{*this, "CBspecbeall"};
  ui::ComboBox CBtavdij{*this, "CBtavdij"};
  ui::ComboBox CBbsz44{*this, "CBbsz44"};
  ui::ComboBox CBMKoszto{*this, "CBMKoszto"};
  ui::CheckBox CBkulszolgegyben{*this, "CBkulszolgegyben", "Külszolgálat/kiküldetés a normál bérrel kerül kifizetésre"};
  ui::CheckBox CBvanszak{*this, "CBvanszak", "A cégben kell szakképzési hozzájárulástt számolni"};
  ui::CheckBox CBtagNemFizetSz{*this, "CBtagNemFizetSz", "A cég a személyesen közreműködő tagja után nem fizet"};
  ui::CheckBox CBtanulonal_szak{*this, "CBtanulonal_szak", "Tanulószerződésre is számoljunk szakképzésit"};
  ui::Label LSzakkmod{*this, "LSzakkmod", "A cég a szakképzésit"};
  ui::ComboBox CBszakkmod{*this, "CBszakkmod"};
  ui::CheckBox CBbesor{*this, "CBbesor", "Besorolási bér nyomtatása bérszámfejtő lapra"};
  ui::CheckBox CBnetto{*this, "CBnetto", "Nettó számított bér nyomtatása számfejtésre"};
  ui::CheckBox CBeves{*this, "CBeves", "Éves összesítő adatok nyomtatása bérszámfejtő lapra"};
  ui::CheckBox CBszakkny{*this, "CBszakkny", "Szakképzési hozzájárulás nyomtatása bérszámfejtő lapra"};
  ui::CheckBox CBcafszja{*this, "CBcafszja", "Cafeteria SZJA nyomtatás bérszámfejtő lapra"};
  ui::CheckBox CBtanmido{*this, "CBtanmido", "Tanuló szerződéseseknél munkaidő nyomtatás bérlapra"};
  ui::CheckBox CBhelyNyomt{*this, "CBhelyNyomt", "Munkahely nyomtatása bérlapra és aláíró ívre"};
  ui::CheckBox CBtenylegesSzocho{*this, "CBtenylegesSzocho", "Tényleges fizetendő szocadó nyomtatása a bérlapra"};
  ui::CheckBox CBmkTaj{*this, "CBmkTaj", "Munkaidő keret tájékoztató tiltása a bérlapon"};
  ui::CheckBox CBunnepKiiras{*this, "CBunnepKiiras", "Ünnepnapon végzett munkáért járó bér kiírás tiltása"};
  ui::ComboBox CBfizunmod{*this, "CBfizunmod"};
  ui::ComboBox CBmidomod{*this, "CBmidomod"};
  ui::ComboBox CBkif_nev{*this, "CBkif_nev"};
  ui::Label LCegnev{*this, "LCegnev", "Megjelenítendő cégnév"};
  ui::Edit ECegnev{*this, "ECegnev"};
  ui::Edit EBalMargo{*this, "EBalMargo"};
  ui::Edit EFentMargo{*this, "EFentMargo"};
  ui::Edit EMaxsor{*this, "EMaxsor"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  void Mentes();
  void CBkifizetohelyClick();
  void CBvanszakClick();
  void CBkif_nevChange();
  void CBtavdijExit();
  void CBfizunmodExit();
  void RogzitesGombClick();

 private:
  std::string taroltCegnev_;
  // The company settings as read: a save goes only over them.
  OlvasottRekord<CONFIGtype> olvasott_;
  ui::FieldBinding<AlapBeallitasok> kotes_;
  ui::FieldBinding<CONFIGtype> config_;
};
