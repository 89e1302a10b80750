#include "payout/posting/TJHOform.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/KontirUtvonal.h"
#include "platform/Encoding.h"

TJHOform::TJHOform() : ui::Form("TJHOform") {
  Caption = "Jogcím havi összesítő";
  Width = 440;
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  EMSZ.MaxLength = 8;
  EIRSZ.MaxLength = 4;
  ENyomtDatum.EditMask = kDatumMaszk;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  auto& f = Layout().Fields();
  f.Field(Label1, CBHonap).Field(CBmszbontva).Field(LMSZ, EMSZ).Field("Munkahely irányítószám", EIRSZ);
  f.Field("Nyomtatás dátuma", ENyomtDatum);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TJHOform::FormActivate);
  CBmszbontva.OnClick = On(&TJHOform::CBmszbontvaClick);
}

void TJHOform::FormActivate() {
  CBHonap.ItemIndex = FeladasHonapIndex(MunkaDatum);
  CBHonap.SetFocus();
  CBmszbontva.Checked = false;
  CBmszbontvaClick();
  EIRSZ.Clear();
  ENyomtDatum.Text = MunkaDatum;
}

void TJHOform::CBmszbontvaClick() {
  EMSZ.Enabled = !CBmszbontva.Checked;
  LMSZ.Enabled = EMSZ.Enabled;
  EMSZ.Clear();
}

JogcimOsszesitoOpciok TJHOform::Opciok() const {
  JogcimOsszesitoOpciok o;
  o.honap = CBHonap.ItemIndex < 0 ? 0 : CBHonap.ItemIndex;
  o.munkaszamra = CBmszbontva.Checked;
  o.msz = platform::UpperCase(EMSZ.Text);
  o.irsz = platform::UpperCase(EIRSZ.Text);
  o.datum = ENyomtDatum.Text;
  return o;
}
