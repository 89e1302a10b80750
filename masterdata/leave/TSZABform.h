#pragma once
// "Szabadság és családi adatok megadása": the leave and family record of the employee in
// `DOLGOZOKrek`, with its ten children. The window works on `DOLGSZABrek`; only "&Rögzítés"
// writes the file.
#include <array>
#include <memory>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"

class TSZABform : public ui::Form {
 public:
  // The controls of one child row.
  struct GyermekSor {
    GyermekSor(ui::Form& f, int i);
    ui::Edit nev, szul;
    ui::CheckBox jogosult;
    ui::Edit mert, adoazon, kezd, vege;
  };

  TSZABform();

  bool menthet = false;

  ui::Label LNev{*this, "LNev", "Gyermek neve"};
  ui::Label LSzul{*this, "LSzul", "Szül. ideje"};
  ui::Label LJogosult{*this, "LJogosult", "Jogosult"};
  ui::Label LMert{*this, "LMert", "Mértéke Ft"};
  ui::Label LAdoazon{*this, "LAdoazon", "Adóazonosító"};
  ui::Label LIgeny{*this, "LIgeny", "Igénybe vehető kezd-vége"};
  // Made here, between the headings and the fields below, so the focus runs through the rows
  // in their order.
  std::vector<std::unique_ptr<GyermekSor>> gyermekek = Sorok(*this);
  ui::Label LMegoszt{*this, "LMegoszt", "Családi kedvezm."};
  ui::ComboBox CBmegoszt{*this, "CBmegoszt"};
  ui::Label LOsszKedv{*this, "LOsszKedv", "Összes családi kedv."};
  ui::Edit EosszKedv{*this, "EosszKedv"};
  ui::Label LNyito{*this, "LNyito", "Nyitó áthozat"};
  ui::Edit Enyito{*this, "Enyito"};
  ui::Label LAlapszab{*this, "LAlapszab", "Alap szabadság"};
  ui::Edit Ealapszab{*this, "Ealapszab"};
  ui::Label LAlapOra{*this, "LAlapOra", "óra"};
  ui::Edit EalapOra{*this, "EalapOra"};
  ui::Label LGYkieg{*this, "LGYkieg", "Gyermek kieg.sz."};
  ui::Edit EGYkieg{*this, "EGYkieg"};
  ui::Label LKieg{*this, "LKieg", "Egyéb kieg.szab"};
  ui::Edit Ekieg{*this, "Ekieg"};
  ui::Label LKiegOra{*this, "LKiegOra", "Kieg.össz."};
  ui::Edit EKiegOra{*this, "EKiegOra"};
  ui::Label LHozott{*this, "LHozott", "Hozott adat:"};
  ui::Label LMegvaltott{*this, "LMegvaltott", "Kifizetéssel megváltott szab.nap"};
  ui::Edit Emegvaltott{*this, "Emegvaltott"};
  ui::Label LHozBetsz{*this, "LHozBetsz", "már kivett betegszabadság"};
  ui::Edit EhozBetsz{*this, "EhozBetsz"};
  ui::Label LKivettszab{*this, "LKivettszab", "már kivett szabadság"};
  ui::Edit Ekivettszab{*this, "Ekivettszab"};
  ui::Label LKivettOra{*this, "LKivettOra", "óra"};
  ui::Edit EkivettOra{*this, "EkivettOra"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void Betoltes();
  // Copies the controls into `DOLGSZABrek`; false, with a message and the record unchanged,
  // when a whole-number field holds no whole number.
  bool Mentes();
  void RogzitesGombClick();
  void BezarasGombClick();
  void Kedvszamol();
  void Egyns1Exit();
  void Emert1Change();
  void EalapszabChange();
  void EGYkiegChange();
  void EkiegChange();
  void EkiegKeyUp(int& key, ui::Shift shift);
  void FormKeyDown(int& key, ui::Shift shift);

  // The leave days taken by the relationship in `JOGVISZrek` in months 1..`honap`, the hours
  // through `kivettora`; the window need not be showing.
  int KivettSzabadsag(int honap, double& kivettora);

 private:
  static std::vector<std::unique_ptr<GyermekSor>> Sorok(ui::Form& f);
  void Elrendezes();
  void GyermekekMutatasa();
  double napiora_ = 0;
  int elutasitott_ = -1;   // the children's extra days the clerk declined to set
  ui::FieldBinding<DOLGSZABtype> kotes_;
  OlvasottRekord<DOLGSZABtype> olvasott_;
  bool tarolt_ = false;  // the employee had a record when the window read it
};
