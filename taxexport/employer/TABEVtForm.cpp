#include "taxexport/employer/TABEVtForm.h"
#include "core/company/Kezelok.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/files/FajlLetezes.h"
#include "core/files/OpenForBlock.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/codes/Kodtablak.h"
#include "core/files/Rekordok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/employer/AbevAllamok.h"
#include "taxexport/importfiles/ImportSorok.h"

namespace {

std::string TevDatumFajl() { return Utvonal(kTevDatumFajl); }

void ListaBeallitas(ui::ComboBox& cb, int index) {
  cb.ItemIndex = index >= 0 && index < cb.Items.Count() ? index : -1;
  cb.Text = cb.ItemIndex >= 0 ? cb.Items[cb.ItemIndex] : std::string();
}
}  // namespace

int JellegIndex(const ui::ComboBox& cb) {
  if (cb.ItemIndex >= 0 && cb.ItemIndex < cb.Items.Count() && cb.Items[cb.ItemIndex] == cb.Text)
    return cb.ItemIndex;
  return cb.Items.IndexOf(cb.Text);
}

TABEVtForm::Cim::Cim(TABEVtForm& f, const std::string& e, const std::string& felirat)
    : GB(f, "GB" + e, felirat),
      LIrsz(f, "L" + e + "_irsz", "Ir.szám"),
      LVaros(f, "L" + e + "_varos", "Város"),
      LUtca(f, "L" + e + "_utca", "Közterület neve"),
      LJell(f, "L" + e + "_jell", "Jellege"),
      LHazsz(f, "L" + e + "_hazsz", "Házszám"),
      LEpul(f, "L" + e + "_epul", "Épület"),
      LLh(f, "L" + e + "_lh", "Lépcsőház"),
      LEm(f, "L" + e + "_em", "Emelet"),
      LAjto(f, "L" + e + "_ajto", "Ajtó"),
      Eirsz(f, "E" + e + "_irsz"),
      Evaros(f, "E" + e + "_varos"),
      Eutca(f, "E" + e + "_utca"),
      CBjell(f, "CB" + e + "_jell"),
      Ehazsz(f, "E" + e + "_hazsz"),
      Eepul(f, "E" + e + "_epul"),
      Elh(f, "E" + e + "_lh"),
      Eem(f, "E" + e + "_em"),
      Eajto(f, "E" + e + "_ajto") {
  Eirsz.MaxLength = 4;
  Evaros.MaxLength = 25;
  Eutca.MaxLength = 25;
  for (auto* m : {&Ehazsz, &Eepul, &Elh, &Eem, &Eajto}) m->MaxLength = 8;
  CBjell.Items.Assign(KozteruletJellegTabla());
  CBjell.Style = ui::ComboBox::Styles::DropDown;
  Eirsz.Width = 60;
  auto& g = GB.Layout().Grid();
  g.Cell(0, 0, LIrsz).Cell(0, 1, Eirsz).Cell(0, 2, LVaros).Cell(0, 3, Evaros, 1, 3);
  g.Cell(1, 0, LUtca).Cell(1, 1, Eutca, 1, 3).Cell(1, 4, LJell).Cell(1, 5, CBjell);
  g.Cell(2, 0, LHazsz).Cell(2, 1, Ehazsz).Cell(2, 2, LEpul).Cell(2, 3, Eepul).Cell(2, 4, LLh).Cell(2, 5, Elh);
  g.Cell(3, 0, LEm).Cell(3, 1, Eem).Cell(3, 2, LAjto).Cell(3, 3, Eajto);
}

TABEVtForm::TABEVtForm() : ui::Form("TABEVtForm") {
  JogosAblak(*this, {kAlapertelmezesJog});
  Caption = "ABEV törzsadatok megadása";
  KeyPreview = true;

  for (auto* e : {&Etitulus1, &Etitulus2}) e->MaxLength = 7;
  for (auto* e : {&Evez_nev1, &Eker_nev1, &Evez_nev2, &Eker_nev2, &Ecegnev, &Eazonosito, &Eemail, &Euinev,
                  &Ebanknev, &Easz_nev, &Easz_tel, &EMNYPaszN})
    e->MaxLength = 40;
  Etelefon.MaxLength = 22;  // what the record keeps: nothing typed is lost unseen
  Easz_asz.MaxLength = 20;
  Ekulf_all.MaxLength = 3;
  Eadoazon.EditMask = "9999999999;1; ";
  Eadoszam.EditMask = "99999999-9-99;1; ";
  Ejogeado.EditMask = "99999999-9-99;1; ";
  Etorzs_sz.EditMask = "999\\-99999\\-9;8;_";
  Eostermsz.EditMask = "9999999;1; ";
  Ecsalgazd.EditMask = "9999999999;1; ";
  Ereg_szam.EditMask = "9999999999;1; ";
  Eszlaszam.EditMask = "!00000000-00000000-99999999;8;_";
  ETevKezd.EditMask = kDatumMaszk;
  ETevVege.EditMask = kDatumMaszk;
  Eallamp.Items.Assign(AbevAllampolgarsagLista());
  Eallamp.Style = ui::ComboBox::Styles::DropDown;
  MegseGomb.Cancel = true;

  using R = ABEVCONFtype;
  kotes_.Trimmed(Etitulus1, &R::titulus1, 7)
      .Trimmed(Evez_nev1, &R::vez_nev1, 40)
      .Trimmed(Eker_nev1, &R::ker_nev1, 40)
      .Trimmed(Etitulus2, &R::titulus2, 7)
      .Trimmed(Evez_nev2, &R::vez_nev2, 40)
      .Trimmed(Eker_nev2, &R::ker_nev2, 40)
      .Trimmed(Ecegnev, &R::cegnev, 40)
      .Trimmed(Eazonosito, &R::azonosito, 40)
      .MaskText(Eadoazon, &R::adoazon)
      .MaskText(Eadoszam, &R::adoszam)
      .MaskText(Ejogeado, &R::jogeado)
      .MaskText(Etorzs_sz, &R::torzs_sz)
      .Check(CBkulfoldi, &R::kulfoldi)
      .Trimmed(Ekulf_all, &R::kulf_all, 3)
      .MaskText(Eostermsz, &R::ostermsz)
      .MaskText(Ecsalgazd, &R::csalgazd)
      .MaskText(Ereg_szam, &R::reg_szam)
      .Trimmed(Etelefon, &R::telefon, 22)
      .Trimmed(Eemail, &R::email, 40)
      .Trimmed(Euinev, &R::uinev, 40)
      .MaskText(Eszlaszam, &R::szlaszam)
      .Trimmed(Ebanknev, &R::banknev, 40)
      .Trimmed(Easz_nev, &R::asz_nev, 40)
      .Trimmed(Easz_tel, &R::asz_tel, 40)
      .Trimmed(Easz_asz, &R::asz_asz, 20)
      .Trimmed(EMNYPaszN, &R::MNYPaszN, 40);
  auto cim = [this](Cim& c, std::string R::*irsz, std::string R::*varos, std::string R::*utca,
                    std::string R::*hazsz, std::string R::*epul, std::string R::*lh, std::string R::*em,
                    std::string R::*ajto) {
    // The postcode is kept as typed; the other parts trimmed.
    kotes_.MaskText(c.Eirsz, irsz)
        .Trimmed(c.Evaros, varos, 25)
        .Trimmed(c.Eutca, utca, 25)
        .Trimmed(c.Ehazsz, hazsz, 8)
        .Trimmed(c.Eepul, epul, 8)
        .Trimmed(c.Elh, lh, 8)
        .Trimmed(c.Eem, em, 8)
        .Trimmed(c.Eajto, ajto, 8);
  };
  cim(all, &R::all_irsz, &R::all_varos, &R::all_utca, &R::all_hazsz, &R::all_epul, &R::all_lh, &R::all_em,
      &R::all_ajto);
  cim(lev, &R::lev_irsz, &R::lev_varos, &R::lev_utca, &R::lev_hazsz, &R::lev_epul, &R::lev_lh, &R::lev_em,
      &R::lev_ajto);
  cim(th, &R::th_irsz, &R::th_varos, &R::th_utca, &R::th_hazsz, &R::th_epul, &R::th_lh, &R::th_em, &R::th_ajto);

  OnActivate = On(&TABEVtForm::FormActivate);
  OnKeyDown = On(&TABEVtForm::FormKeyDown);
  all.CBjell.OnChange = On(&TABEVtForm::CBall_jellChange);
  RogzitesGomb.OnClick = On(&TABEVtForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TABEVtForm::MegseGombClick);

  Width = 900;
  for (auto* e : {&Etitulus1, &Etitulus2}) e->Width = 60;
  for (auto* e : {&Eadoazon, &Eadoszam, &Ejogeado, &Etorzs_sz, &Eostermsz, &Ecsalgazd, &Ereg_szam, &ETevKezd,
                  &ETevVege, &Ekulf_all})
    e->Width = 120;
  auto& l = Layout();
  auto& g = l.Grid();
  // A name is title, family name and given name on one line; the title is short.
  ui::Layout* nev1 = nullptr;
  ui::Layout* nev2 = nullptr;
  g.Cell(0, 0, LNev1).Cell(0, 1, ui::Layout::Kind::Row, &nev1, 1, 5);
  g.Cell(1, 0, LNev2).Cell(1, 1, ui::Layout::Kind::Row, &nev2, 1, 5);
  nev1->Add(Etitulus1).Add(Evez_nev1, 1).Add(Eker_nev1, 1);
  nev2->Add(Etitulus2).Add(Evez_nev2, 1).Add(Eker_nev2, 1);
  g.Cell(2, 0, LCegnev).Cell(2, 1, Ecegnev, 1, 3).Cell(2, 4, LAzonosito).Cell(2, 5, Eazonosito);
  g.Cell(3, 0, LAdoazon).Cell(3, 1, Eadoazon, 1, 2).Cell(3, 3, LAdoszam).Cell(3, 4, Eadoszam);
  g.Cell(4, 0, LJogeado).Cell(4, 1, Ejogeado, 1, 2).Cell(4, 3, LTorzs).Cell(4, 4, Etorzs_sz);
  g.Cell(5, 0, LAllamp).Cell(5, 1, Eallamp, 1, 2).Cell(5, 3, CBkulfoldi).Cell(5, 4, LKulfAll).Cell(5, 5, Ekulf_all);
  g.Cell(6, 0, LOsterm).Cell(6, 1, Eostermsz, 1, 2).Cell(6, 3, LCsalgazd).Cell(6, 4, Ecsalgazd);
  g.Cell(7, 0, LRegSzam).Cell(7, 1, Ereg_szam, 1, 2);
  auto& cimek = l.Row();
  cimek.Add(all.GB, 1).Add(lev.GB, 1);
  auto& also = l.Row();
  also.Add(th.GB, 1);
  auto& g2 = GBasz.Layout().Fields();
  g2.Field(LAszNev, Easz_nev).Field(LAszTel, Easz_tel).Field(LAszAsz, Easz_asz).Field(LMNYP, EMNYPaszN);
  also.Add(GBasz, 1);
  auto& g3 = l.Grid();
  g3.Cell(0, 0, LTelefon).Cell(0, 1, Etelefon).Cell(0, 2, LEmail).Cell(0, 3, Eemail);
  g3.Cell(1, 0, LUinev).Cell(1, 1, Euinev).Cell(1, 2, LSzlaszam).Cell(1, 3, Eszlaszam);
  g3.Cell(2, 0, LBanknev).Cell(2, 1, Ebanknev);
  g3.Cell(3, 0, LTevKezd).Cell(3, 1, ETevKezd).Cell(3, 2, LTevVege).Cell(3, 3, ETevVege);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TABEVtForm::FormActivate() {
  ABEVCONFbeolvasas();
  olvasott_.Olvasva(ABEVCONFrek);
  Betoltes();
  CegadatokJavaslata();
  Etitulus1.SetFocus();
}

namespace {
std::string Szamjegyek(const std::string& s) {
  std::string j;
  for (char c : s)
    if (c >= '0' && c <= '9') j += c;
  return j;
}

std::vector<std::string> Szavak(const std::string& s) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i < s.size()) {
    const size_t eleje = s.find_first_not_of(' ', i);
    if (eleje == std::string::npos) break;
    const size_t vege = s.find(' ', eleje);
    v.push_back(s.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje));
    i = vege == std::string::npos ? s.size() : vege;
  }
  return v;
}

std::string AbevOsszefuz(const std::vector<std::string>& v, size_t tol, size_t ig) {
  std::string s;
  for (size_t i = tol; i < ig; ++i) s += (s.empty() ? "" : " ") + v[i];
  return s;
}
}  // namespace

void TABEVtForm::CegadatokJavaslata() {
  // Only a record never filled in: what the clerk recorded is never overwritten.
  if (!Levag(Ecegnev.Text).empty() || !Szamjegyek(Eadoszam.Text).empty() || !Levag(all.Evaros.Text).empty() ||
      !Levag(all.Eutca.Text).empty())
    return;
  const PELTAtype& c = PELTArek;
  if (Levag(c.nev).empty()) return;
  Ecegnev.Text = Levag(c.nev).substr(0, 40);
  const std::string jegyek = Szamjegyek(c.adosz);
  if (jegyek.size() == 11) Eadoszam.Text = jegyek.substr(0, 8) + "-" + jegyek.substr(8, 1) + "-" + jegyek.substr(9);
  all.Eirsz.Text = Levag(c.irsz).substr(0, 4);
  all.Evaros.Text = Levag(c.varos).substr(0, 25);
  // "Fő utca 12/B": the street's name, its kind when it is one of the list, and the house number
  // after it; an address in another shape goes whole into the street's name.
  const std::vector<std::string> szavak = Szavak(Levag(c.cim));
  for (size_t i = szavak.size(); i-- > 1;) {
    for (int k = 1; k < all.CBjell.Items.Count(); ++k) {
      if (!platform::SameTextNoCase(szavak[i], all.CBjell.Items[k])) continue;
      all.Eutca.Text = AbevOsszefuz(szavak, 0, i).substr(0, 25);
      ListaBeallitas(all.CBjell, k);
      all.Ehazsz.Text = AbevOsszefuz(szavak, i + 1, szavak.size()).substr(0, 8);
      CBall_jellChange();
      return;
    }
  }
  all.Eutca.Text = Levag(c.cim).substr(0, 25);
}

void TABEVtForm::Betoltes() {
  const ABEVCONFtype& r = ABEVCONFrek;
  kotes_.Show(r);
  ListaBeallitas(all.CBjell, r.all_jell);
  ListaBeallitas(lev.CBjell, r.lev_jell);
  ListaBeallitas(th.CBjell, r.th_jell);
  betoltottAll_ = r.all_jell;
  betoltottLev_ = r.lev_jell;
  betoltottTh_ = r.th_jell;

  // The entry of the stored code, all three letters of it ("ATG" is not "ATA"); a code that is in
  // no entry is shown as stored.
  Eallamp.ItemIndex = -1;
  Eallamp.Text.clear();
  const std::string kod = Levag(r.allamp);
  if (!kod.empty()) {
    Eallamp.Text = r.allamp;
    for (int i = 0; i < Eallamp.Items.Count(); ++i) {
      if (Eallamp.Items[i].compare(0, kod.size() + 1, kod + " ") == 0) {
        Eallamp.ItemIndex = i;
        Eallamp.Text = Eallamp.Items[i];
        break;
      }
    }
  }

  ETevKezd.Text = kUresDatum;
  ETevVege.Text = kUresDatum;
  // Dates that could not be looked for are no blank dates: saved, they would wipe the file.
  if (FajlLetezik(TevDatumFajl())) {
    const auto sorok = SzovegSorai(ReadFilePatiently(TevDatumFajl(), false));
    if (sorok.size() > 0) ETevKezd.Text = sorok[0];
    if (sorok.size() > 1) ETevVege.Text = sorok[1];
  }
}

void TABEVtForm::Mentes() {
  ABEVCONFtype& r = ABEVCONFrek;
  kotes_.Store(r);
  r.all_jell = JellegIndex(all.CBjell);
  r.lev_jell = JellegIndex(lev.CBjell);
  r.th_jell = JellegIndex(th.CBjell);
  r.allamp = Levag(Eallamp.Text.substr(0, 3));
  ReplaceTextFile(TevDatumFajl(), [this](TextFile& f) {
    f.WriteLn(ETevKezd.Text);
    f.WriteLn(ETevVege.Text);
  });
}

namespace {
// "12345678-1-23" whole, or nothing typed: every return carries the tax number as it stands.
bool AdoszamEgesz(const std::string& t) {
  std::string jegyek;
  for (char c : t)
    if (c != '-' && c != ' ') jegyek += c;
  return jegyek.empty() || (jegyek.size() == 11 && jegyek.find_first_not_of("0123456789") == std::string::npos &&
                            t.find_first_not_of("0123456789-") == std::string::npos);
}
}  // namespace

bool TABEVtForm::Ellenorzes() {
  for (const ui::Edit* e : {&Eadoszam, &Ejogeado})
    if (!AdoszamEgesz(e->Text)) {
      ui::ShowMessage("Hibás adószám: \"" + e->Text + "\"! (12345678-1-12)");
      return false;
    }
  if (!MezoEllenorzes().Datum(ETevKezd.Text, LTevKezd.Caption).Datum(ETevVege.Text, LTevVege.Caption).Rendben())
    return false;
  // A private-person taxpayer is known by the tax identification number alone.
  const bool nincs = Levag(Eadoszam.Text).find_first_not_of("- ") == std::string::npos &&
                     Levag(Eadoazon.Text).empty();
  return !nincs || ui::YesNo("Nincs megadva sem adószám, sem adóazonosító jel, így a bevallások nem azonosítják a "
                             "foglalkoztatót! Ennek ellenére így rögzítsem?");
}

void TABEVtForm::RogzitesGombClick() {
  if (!Ellenorzes()) return;
  Mentes();
  ABEVCONFfile.Assign(EvFajl("ABEVCONF.DTA"));
  if (!AdatlapVisszairas("A bevallások alapbeállításai", olvasott_, [&] {
        ABEVCONFnyitas();
        OpenForBlock nyitva(ABEVCONFfile);
        int64_t n = 0;
        // The settings are one record: whatever record 0 holds is theirs.
        const VisszairasEredmeny e =
            RekordVisszairas(ABEVCONFfile, n, ABEVCONFrek, [](const uint8_t*) { return true; }, olvasott_);
        nyitva.Close();
        return e;
      }))
    return;
  HNirasValtozasUtan("ABEV alapbeállítások módosítása");
  ModalResult = ui::mrOk;
}

void TABEVtForm::MegseGombClick() { ModalResult = ui::mrCancel; }

void TABEVtForm::CBall_jellChange() {
  if (betoltottTh_ == betoltottAll_) th.CBjell.ItemIndex = all.CBjell.ItemIndex, th.CBjell.Text = all.CBjell.Text;
  if (betoltottLev_ == betoltottAll_) lev.CBjell.ItemIndex = all.CBjell.ItemIndex, lev.CBjell.Text = all.CBjell.Text;
}

void TABEVtForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}
