/*
 * Holds the controls of the sheet, the binding between them and the employee record, and the
 * record as it was read. For an existing employee the caller fills DOLGOZOKrek before showing the
 * form; FormActivate then leads to Betoltes, and RogzitesGombClick to Mentes and the write.
 * ModalResult tells a completed save from a cancel. Elrendezes and CimKovetes run once, at the end
 * of the constructor.
 */
#pragma once
// "Dolgozó adatai": the data sheet of one employee, the only editor of "DOLGOZOK.DTA". It edits
// `DOLGOZOKrek`; the caller sets `pozicio` (-1 for a new employee) and reloads its list when
// `valtozott` is true afterwards.
#include <cstdint>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"

class TDRlapForm : public ui::Form {
 public:
  TDRlapForm();

  // Any negative value stands for a new employee; FormActivate turns it into -1.
  int64_t pozicio = -1;
  // Cleared on activation and set as soon as a save passes the rights check, so true does not
  // prove that anything was stored.
  bool valtozott = false;

  // The controls are constructed in this order before the constructor body runs, so it can bind
  // and place them all.
  ui::Edit Essz{*this, "Essz"};
  ui::Edit EIDkartya{*this, "EIDkartya"};
  ui::ComboBox Etitulus1{*this, "Etitulus1"};
  ui::Edit Evez_nev1{*this, "Evez_nev1"};
  ui::Edit Eker_nev1{*this, "Eker_nev1"};
  ui::ComboBox Etitulus2{*this, "Etitulus2"};
  ui::Edit Evez_nev2{*this, "Evez_nev2"};
  ui::Edit Eker_nev2{*this, "Eker_nev2"};
  ui::Edit Evez_nev3{*this, "Evez_nev3"};
  ui::Edit Eker_nev3{*this, "Eker_nev3"};
  ui::Edit Eavez_nev{*this, "Eavez_nev"};
  ui::Edit Eaker_nev{*this, "Eaker_nev"};
  ui::ComboBox CBneme{*this, "CBneme"};
  ui::Edit Eszulhely{*this, "Eszulhely"};
  ui::Edit Eszulido{*this, "Eszulido"};
  ui::Edit Eadoazon{*this, "Eadoazon"};
  ui::Edit Etajszam{*this, "Etajszam"};
  ui::Edit Eadoszam{*this, "Eadoszam"};
  ui::Edit Eostermsz{*this, "Eostermsz"};
  ui::ComboBox CBny_fajta{*this, "CBny_fajta"};
  ui::Edit Etorzs_sz{*this, "Etorzs_sz"};
  ui::Edit Ecsalgazd{*this, "Ecsalgazd"};
  ui::Edit Ereg_szam{*this, "Ereg_szam"};
  ui::CheckBox CBkulfoldi{*this, "CBkulfoldi", "Külföldi"};
  ui::Edit Ekulf_all{*this, "Ekulf_all"};
  ui::ComboBox Eallamp{*this, "Eallamp"};
  ui::Edit Etul_adosz{*this, "Etul_adosz"};
  ui::Edit Eszigszam{*this, "Eszigszam"};
  ui::ComboBox CBszigfajta{*this, "CBszigfajta"};
  ui::Edit Eokt_azon{*this, "Eokt_azon"};
  ui::Edit Eall_irsz{*this, "Eall_irsz"};
  ui::Edit Eall_varos{*this, "Eall_varos"};
  ui::Edit Eall_utca{*this, "Eall_utca"};
  ui::ComboBox CBall_jell{*this, "CBall_jell"};
  ui::Edit Eall_hazsz{*this, "Eall_hazsz"};
  ui::Edit Eall_epul{*this, "Eall_epul"};
  ui::Edit Eall_lh{*this, "Eall_lh"};
  ui::Edit Eall_em{*this, "Eall_em"};
  ui::Edit Eall_ajto{*this, "Eall_ajto"};
  ui::Edit Eth_irsz{*this, "Eth_irsz"};
  ui::Edit Eth_varos{*this, "Eth_varos"};
  ui::Edit Eth_utca{*this, "Eth_utca"};
  ui::ComboBox CBth_jell{*this, "CBth_jell"};
  ui::Edit Eth_hazsz{*this, "Eth_hazsz"};
  ui::Edit Eth_epul{*this, "Eth_epul"};
  ui::Edit Eth_lh{*this, "Eth_lh"};
  ui::Edit Eth_em{*this, "Eth_em"};
  ui::Edit Eth_ajto{*this, "Eth_ajto"};
  ui::Edit Elev_irsz{*this, "Elev_irsz"};
  ui::Edit Elev_varos{*this, "Elev_varos"};
  ui::Edit Elev_utca{*this, "Elev_utca"};
  ui::ComboBox CBlev_jell{*this, "CBlev_jell"};
  ui::Edit Elev_hazsz{*this, "Elev_hazsz"};
  ui::Edit Elev_epul{*this, "Elev_epul"};
  ui::Edit Elev_lh{*this, "Elev_lh"};
  ui::Edit Elev_em{*this, "Elev_em"};
  ui::Edit Elev_ajto{*this, "Elev_ajto"};
  ui::Edit Etelefon{*this, "Etelefon"};
  ui::Edit Emobil{*this, "Emobil"};
  ui::ComboBox CBadozasmod{*this, "CBadozasmod"};
  ui::Edit Ebetegszaz{*this, "Ebetegszaz"};
  ui::Edit Etappenzszaz{*this, "Etappenzszaz"};
  ui::Edit Ecsokkszaz{*this, "Ecsokkszaz"};
  ui::Edit EorvFelulv{*this, "EorvFelulv"};
  ui::ComboBox CBisk_vegz{*this, "CBisk_vegz"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};
  ui::Button TorzslapGomb{*this, "TorzslapGomb", "&Törzslap nyomtatás"};

  // Needs DOLGOZOKrek filled first, and overwrites what was typed on the sheet.
  void Betoltes();
  // False, after the message naming the field, when a typed field is refused.
  bool Mentes();

  void FormActivate();
  void RogzitesGombClick();
  void MegseGombClick();
  void TorzslapGombClick();
  void EadoazonExit();
  void EtajszamExit();
  // Returns the message to show, or an empty string once a choice has been made; the argument is
  // not used.
  std::string CBnemeExit(const std::string&);
  void CBny_fajtaChange();
  void CBszigfajtaChange();
  void CBkulfoldiClick();
  void EallampExit();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  // Sets the widths, then places the controls in grids, columns and the button row.
  void Elrendezes();
  void CimKovetes();
  // Declared after the controls it is bound to, so it is destroyed before them.
  ui::FieldBinding<DOLGOZOKtype> kotes_;
  // Filled on activation for an existing employee only, and handed to the write-back.
  OlvasottRekord<DOLGOZOKtype> olvasott_;
};
