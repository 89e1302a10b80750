#pragma once
// The pension and health fund windows of the employee in `DOLGOZOKrek`: a list of the
// memberships and an editor of one. The two pairs differ only in their file, texts and the
// pension fund's kind choice, so each pair is one list and one editor class told which fund
// kind it serves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/funds/PenztarAdatok.h"
#include "ui/Form.h"

class TPenztarLapForm : public ui::Form {
 public:
  int64_t pozicio = -1;
  bool valtozott = false;
  // The membership as the list read it, for a change (`pozicio` 0 or more).
  std::optional<TagsagTetel> eredeti;

  ui::Label LJelleg{*this, "LJelleg", "Jelleg"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::Label LKod{*this, "LKod", "Pénztár"};
  ui::ComboBox CBkod{*this, "CBkod"};
  ui::Label LNysz{*this, "LNysz", "Nyilvántart. szám"};
  ui::Edit Enysz{*this, "Enysz"};
  ui::Label LKezd{*this, "LKezd", "Kezdete"};
  ui::Edit Ekezd{*this, "Ekezd"};
  ui::Label LVege{*this, "LVege", "Vége"};
  ui::Edit Evege{*this, "Evege"};
  ui::Label LJarsz{*this, "LJarsz", "Kötelező ny.jár."};
  ui::Edit Ejarsz{*this, "Ejarsz"};
  ui::Label LJarszSzaz{*this, "LJarszSzaz", "%"};
  ui::Label LDolgozoi{*this, "LDolgozoi"};
  ui::Edit Edjarsz{*this, "Edjarsz"};
  ui::Label LDjarszSzaz{*this, "LDjarszSzaz", "%"};
  ui::Edit Edjarft{*this, "Edjarft"};
  ui::Label LDjarftFt{*this, "LDjarftFt", "Ft"};
  ui::Label LMunkaltatoi{*this, "LMunkaltatoi"};
  ui::Edit Emjarsz{*this, "Emjarsz"};
  ui::Label LMjarszSzaz{*this, "LMjarszSzaz", "%"};
  ui::Edit Emjarft{*this, "Emjarft"};
  ui::Label LMjarftFt{*this, "LMjarftFt", "Ft"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  // Every typed date and number, before anything is stored; false after the message.
  bool Ellenorzes() const;
  void Mentes();
  void RendbenGombClick();
  void MegseGombClick();
  void CBjellegChange();
  void FormKeyDown(int& key, ui::Shift shift);

 protected:
  TPenztarLapForm(std::string nev, Penztar p);

 private:
  PenztarTagsag& Puffer() const;
  Penztar p_;
  std::vector<std::string> valasztek_;
  OlvasottRekord<NYPtype> olvasott_;
};

class TNYPlapForm : public TPenztarLapForm {
 public:
  TNYPlapForm() : TPenztarLapForm("TNYPlapForm", Penztar::Nyugdij) {}
};

class TEGPlapForm : public TPenztarLapForm {
 public:
  TEGPlapForm() : TPenztarLapForm("TEGPlapForm", Penztar::Egeszseg) {}
};

class TPenztarListaForm : public ui::Form {
 public:
  ui::Label Label1{*this, "Label1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void ListaBetoltes();
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void BezarasGombClick();

 protected:
  TPenztarListaForm(std::string nev, Penztar p);
  virtual TPenztarLapForm& Lap() = 0;

 private:
  const TagsagTetel* Kijelolt() const;
  Penztar p_;
  std::vector<TagsagTetel> tetelek_;
};

class TNYPform : public TPenztarListaForm {
 public:
  TNYPform() : TPenztarListaForm("TNYPform", Penztar::Nyugdij) {}

 protected:
  TPenztarLapForm& Lap() override { return ui::Ablak<TNYPlapForm>(); }
};

class TEGPform : public TPenztarListaForm {
 public:
  TEGPform() : TPenztarListaForm("TEGPform", Penztar::Egeszseg) {}

 protected:
  TPenztarLapForm& Lap() override { return ui::Ablak<TEGPlapForm>(); }
};
