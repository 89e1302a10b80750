#include "payout/paylists/TBJform.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/KontirUtvonal.h"
#include "platform/Encoding.h"

namespace {
const char* const kReszletes = "Munkáltatói fizetendők részletesen";
}

TBJform::TBJform() : ui::Form("TBJform") {
  Caption = "Bérjegyzék";
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.DropDownCount = 13;
  EMHirsz.MaxLength = 4;
  Emunkaszam.MaxLength = 8;
  CBkilepettis.Enabled = false;
  CBfmod.Items.Assign({"Minden dolgozó", "Csak fizikai", "Csak szellemi"});
  CBjelleg.Items.Assign({"Minden dolgozó", "Nem EV", "Egyéni vállalkozó"});
  CBber.Items.Assign({"Minden", "Normál havi", "Egyedi"});
  ENyomtDatum.EditMask = kDatumMaszk;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;

  OnActivate = On(&TBJform::FormActivate);
  EMHirsz.OnChange = [this] { EMHirsz.Text = platform::UpperCase(EMHirsz.Text); };
  Emunkaszam.OnChange = [this] { Emunkaszam.Text = platform::UpperCase(Emunkaszam.Text); };

  auto& l = Layout();
  l.Fields()
      .Field("Hónap", CBHonap)
      .Field("Munkahely irányító szám", EMHirsz)
      .Field(CBosszMSZ)
      .Field(LMunkaszam, Emunkaszam)
      .Field(CBegyszFogl)
      .Field(CBkilepettis)
      .Field(CBreszletes)
      .Field("Beosztás", CBfmod)
      .Field("Jelleg", CBjelleg)
      .Field("Bér", CBber)
      .Field("Nyomtatás dátuma", ENyomtDatum);
  l.Stretch();
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TBJform::FormActivate() {
  CBHonap.ItemIndex = FeladasHonapIndex(MunkaDatum);
  EMHirsz.Clear();
  Emunkaszam.Clear();
  CBosszMSZ.Checked = false;
  CBegyszFogl.Checked = true;
  CBkilepettis.Checked = true;
  CBreszletes.Checked = true;
  Emunkaszam.Enabled = CBosszMSZ.Enabled;
  LMunkaszam.Enabled = CBosszMSZ.Enabled;
  ENyomtDatum.Text = MunkaDatum;
  CBfmod.ItemIndex = 0;
  CBjelleg.ItemIndex = 0;
  CBber.ItemIndex = 0;
  CBHonap.SetFocus();
}

void TBJform::MenuSzerint(const std::string& cim) {
  Caption = cim;
  if (cim == "Aláíró ív") {
    CBosszMSZ.Enabled = false;
    Emunkaszam.Enabled = LMunkaszam.Enabled = false;
    CBreszletes.Caption = "Dupla soremelés (aláíráshoz)";
    CBkilepettis.Enabled = true;
  } else if (cim == "Címletjegyzék") {
    CBosszMSZ.Enabled = false;
    CBreszletes.Enabled = false;
    Emunkaszam.Enabled = LMunkaszam.Enabled = false;
  }
}

void TBJform::Visszaallitas() {
  Caption = "Bérjegyzék";
  CBkilepettis.Enabled = false;
  CBosszMSZ.Enabled = CBreszletes.Enabled = true;
  Emunkaszam.Enabled = LMunkaszam.Enabled = true;
  CBreszletes.Caption = kReszletes;
}

FizetesiListaOpciok TBJform::Opciok() const {
  FizetesiListaOpciok o;
  o.honap = CBHonap.ItemIndex < 0 ? 0 : CBHonap.ItemIndex;
  o.honapNev = CBHonap.Current();
  o.irszam = Levag(platform::UpperCase(EMHirsz.Text));
  o.munkaszam = Levag(platform::UpperCase(Emunkaszam.Text));
  o.egyszerusitett = CBegyszFogl.Checked;
  o.kilepettek = CBkilepettis.Checked;
  o.reszletes = CBreszletes.Checked;
  o.beosztas = CBfmod.ItemIndex < 0 ? 0 : CBfmod.ItemIndex;
  o.jelleg = CBjelleg.ItemIndex < 0 ? 0 : CBjelleg.ItemIndex;
  o.ber = CBber.ItemIndex < 0 ? 0 : CBber.ItemIndex;
  o.datum = ENyomtDatum.Text;
  return o;
}
