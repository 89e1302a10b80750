#include "payout/transfers/TBankExpForm.h"

#include <algorithm>
#include <map>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/Clock.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/BankExport.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

bool JoDatum(const std::string& d) { return !DatumUres(d) && DatumHelyes(d); }

}  // namespace

TBankExpForm::TBankExpForm() : ui::Form("TBankExpForm") {
  Caption = "Bank export";
  Width = 820;
  Height = 640;
  KeyPreview = true;
  CBbank.Items.Assign({"Válassz kimeneti formátumot!", "OTP direct Elektra Terminál", "CIB üzleti terminál",
                       "ERSTE Bank terminál", "Raiffeisen REX (.121)"});
  Eszlaszam.EditMask = "00000000-00000000-99999999;1; ";
  Eszlaszam.MaxLength = 26;
  ETazon.MaxLength = 3;
  ETazon.Hint = "Csak akkor töltse ki, ha van GIRO telephely azonosítója!";
  EUtvonal.MaxLength = 64;
  CBhonap.Items.Assign(HonapLista("Válassz hónapot!"));
  CBhonap.DropDownCount = 13;
  for (ui::Edit* e : {&EKuldes, &EJovDat, &EKezd, &EVege}) {
    e->EditMask = kDatumMaszk;
    e->MaxLength = 10;
  }
  Fejlec.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  ListaElem.Alignment = ui::Label::Align::Right;

  OnActivate = On(&TBankExpForm::FormActivate);
  OnKeyDown = On(&TBankExpForm::FormKeyDown);
  // The Enter and Esc that moved the focus or closed the window type nothing.
  OnKeyPress = [](char& k) {
    if (k == '\r' || k == 27) k = 0;
  };
  RBnormal.OnClick = On(&TBankExpForm::RBnormalClick);
  RBszelektiv.OnClick = On(&TBankExpForm::RBszelektivClick);
  LakossagiBetoltesGomb.OnClick = On(&TBankExpForm::LakossagiBetoltesGombClick);
  Lista.OnClick = On(&TBankExpForm::ListaClick);
  MindenkitGomb.OnClick = On(&TBankExpForm::MindenkitGombClick);
  SenkitGomb.OnClick = On(&TBankExpForm::SenkitGombClick);
  Eszlaszam.OnExit = On(&TBankExpForm::EszlaszamExit);
  Eszlaszam.ElhagyasIr = true;   // its leave stores it for next time
  ETazon.OnChange = [this] { ETazon.Text = platform::UpperCase(ETazon.Text); };
  ETazon.OnExit = On(&TBankExpForm::ETazonExit);
  ETazon.ElhagyasIr = true;   // its leave stores it for next time
  EUtvonal.OnExit = On(&TBankExpForm::EUtvonalExit);
  EUtvonal.ElhagyasIr = true;   // its leave stores it for next time
  TallozasGomb.OnClick = On(&TBankExpForm::TallozasGombClick);
  RendbenGomb.OnClick = On(&TBankExpForm::RendbenGombClick);
  BezarasGomb.OnClick = On(&TBankExpForm::BezarasGombClick);

  auto& l = Layout();
  auto& felso = l.Row();
  auto& bank = felso.Grid(1);
  bank.Cell(0, 0, "Bank/formátum").Cell(0, 1, CBbank);
  bank.Cell(1, 0, "Bankszámla").Cell(1, 1, Eszlaszam);
  bank.Cell(2, 0, "Telephelykód").Cell(2, 1, ETazon);
  ui::Layout* ut = nullptr;
  bank.Cell(3, 0, "Útvonal").Cell(3, 1, ui::Layout::Kind::Row, &ut);
  ut->Add(EUtvonal, 1).Add(TallozasGomb);
  auto& idok = felso.Fields(1);
  idok.Field(LHonap, CBhonap).Field(LKuldes, EKuldes).Field(LJovDat, EJovDat).Field(LKezd, EKezd).Field(LVege, EVege);
  auto& modok = l.Row();
  modok.Column().Add(RBnormal).Add(CBjarulek).Add(CBtartkot).Add(CBlakossagi).Add(CBkilepettis);
  modok.Column(1).Add(RBszelektiv).Add(LakossagiBetoltesGomb).Stretch();
  l.Add(Fejlec).Add(Lista, 1);
  l.Row().Add(MindenkitGomb).Add(SenkitGomb).Stretch().Add(ListaElem);
  l.Fields().Field("Állapot", Csik);
  l.Buttons().Add(RendbenGomb).Add(BezarasGomb);
}

void TBankExpForm::FormActivate() {
  LKuldes.Caption = "Küldés";
  LJovDat.Caption = "Jóváírás";
  ListaElem.Caption.clear();
  const bool havi = melyik != 2;
  if (havi) {
    Caption = "Havi adatok feladása bankprogram felé";
    EKezd.Text = EVege.Text = kUresDatum;
  } else {
    Caption = "Heti előleg feladása bankprogram felé";
    EKezd.Text = EVege.Text = MunkaDatum;
  }
  EKezd.Enabled = EVege.Enabled = LKezd.Enabled = LVege.Enabled = !havi;
  CBlakossagi.Checked = true;
  CBjarulek.Checked = CBtartkot.Checked = CBkilepettis.Checked = false;
  CBhonap.Enabled = LHonap.Enabled = havi;
  AlapBetoltes();
  ETazon.Text = TelephelyBetoltes();
  Csik.Min = 0;
  Csik.Max = 100;
  Csik.Position = 0;
  EKuldes.Text = EJovDat.Text = MunkaDatum;
  int64_t ho = 1;
  ReadWholeNumber(MunkaDatum.substr(5, 2), 1, 12, ho);
  CBhonap.ItemIndex = ho == 1 ? 12 : static_cast<int>(ho - 1);
  Lista.ClearLines();
  valaszthatok_.clear();
  lista_ = {};
  GombokatBeallit();
  if (havi) CBhonap.SetFocus();
  else EKezd.SetFocus();
}

void TBankExpForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TBankExpForm::GombokatBeallit() {
  const bool normal = RBnormal.Checked;
  Fejlec.Enabled = Lista.Enabled = LakossagiBetoltesGomb.Enabled = !normal;
  MindenkitGomb.Enabled = SenkitGomb.Enabled = !normal;
  CBjarulek.Enabled = CBtartkot.Enabled = CBlakossagi.Enabled = CBkilepettis.Enabled = normal;
}

void TBankExpForm::RBnormalClick() {
  GombokatBeallit();
  Lista.ClearLines();
  valaszthatok_.clear();
  lista_ = {};
  ListaElem.Caption.clear();
}

void TBankExpForm::RBszelektivClick() { GombokatBeallit(); }

void TBankExpForm::Haladas(int p) {
  Csik.Position = p;
  Repaint();
}

void TBankExpForm::AlapBetoltes() {
  Eszlaszam.Text = KuldoSzamlaBetoltes();
  const UTALDTtype k = KimenetBetoltes();
  CBbank.ItemIndex = k.formatum >= 0 && k.formatum <= 4 ? k.formatum : 0;
  EUtvonal.Text = k.utvonal;
}

void TBankExpForm::AlapMentes() { KimenetMentes(CBbank.ItemIndex < 0 ? 0 : CBbank.ItemIndex, Levag(EUtvonal.Text)); }

// The account and the site code are kept for the next export as they are left; a change is
// logged, as their files are none the usage log follows.
void TBankExpForm::EszlaszamExit() { SorTarolasNaplozva(Utvonal(kKuldoSzamlaFajl), Eszlaszam.Text, "Küldő bankszámla"); }

void TBankExpForm::ETazonExit() {
  std::string t = Levag(ETazon.Text);
  if (!t.empty() && t.size() != 3) {
    ui::ShowMessage("Hibás telephely azonosító! 3 karakteren kell megadni!");
    ETazon.Text.clear();
    t.clear();
  }
  SorTarolasNaplozva(Utvonal(kBankTelephelyFajl), t, "Bank telephelykód");
}

void TBankExpForm::EUtvonalExit() {
  // A Windows folder ("C:\IMPORT\") names nothing here: it would become a strangely named folder
  // in the current one.
  if (Levag(EUtvonal.Text).empty() || WindowsMappa(Levag(EUtvonal.Text))) EUtvonal.Text = BankAlapUtvonal();
  UtvonalEllenorzes(EUtvonal.Text);
}

// The output folder is made when missing (its last level only): the bank's terminal program
// usually reads a folder of its own that a new installation has not got yet.
void TBankExpForm::UtvonalEllenorzes(const std::string& utv) {
  std::string mappa = Levag(utv);
  if (mappa.empty() || MappaLetezik(mappa)) return;
  if (mappa.back() == '\\' || mappa.back() == '/') mappa.pop_back();
  if (const int hiba = platform::os::MakeDir(mappa); hiba != 0) throw IoError(IoCodeFromErrno(hiba, mappa), mappa);
  HNirasValtozasUtan("Bank export mappa létrehozva: " + mappa);
}

void TBankExpForm::TallozasGombClick() {
  auto& v = ui::Ablak<TUtvalasztoForm>();
  v.DirectoryListBox1.SetDirectory(MappaLetezik(Levag(EUtvonal.Text)) ? Levag(EUtvonal.Text) : ProgramKonyvtar);
  v.ShowModal();
  if (v.ok && MappaLetezik(v.DirectoryListBox1.Directory())) EUtvonal.Text = v.DirectoryListBox1.Directory();
  else if (v.ok) ui::ShowMessage("Nem létező útvonal!");
  EUtvonalExit();
}

void TBankExpForm::ListaBetoltes() {
  valaszthatok_ = ReadAllRecords<DUTALtype>(DolgozoUtalasFajl());
  Lista.ClearLines();
  for (const DUTALtype& d : valaszthatok_) Lista.Items.Add(ValaszthatoSor(d));
  ListaElem.Caption = std::to_string(valaszthatok_.size()) + " tétel";
}

void TBankExpForm::ListaClick() {
  ListaElem.Caption =
      std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TBankExpForm::MindenkitGombClick() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, true);
}

void TBankExpForm::SenkitGombClick() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, false);
}

namespace {

// The transfer summary of the month as the bank export needs it: every section written (the
// export's own boxes choose among them), individual calculations included.
MHVUFutas BankiFutas(int honap, bool kilepettekIs, std::function<void(int)> csik) {
  MHVUFutas o;
  o.osszesito.honap = honap;
  o.osszesito.kilepettekIs = kilepettekIs;
  o.osszesito.egyediIs = true;
  o.osszesito.csakLakossagi = false;
  o.osszesito.ezerFt = true;
  o.osszesito.csik = std::move(csik);
  return o;
}

}  // namespace

void TBankExpForm::LakossagiBetoltesGombClick() {
  if (CBhonap.ItemIndex < 1) {
    ui::ShowMessage("Válassz hónapot!");
    return;
  }
  Lista.ClearLines();
  valaszthatok_.clear();
  lista_ = {};
  ui::ShowMessage(
      "Figyelem! Az itt elkészült lista a kilépett dolgozók utalásait is mindenképpen tartalmazza, ezért ezt Önnek "
      "kell majd kivennie a listából, ha nem kell! Az Ok gomb megnyomása után a lista elkészítési ideje sok dolgozó "
      "esetén több perc is lehet. A sebesség növelése érdekében nem lesz visszajelzés ez alatt. Kérjük, várja meg, "
      "míg a lista elkészül.");
  ListaElem.Caption = "Feldolgozás...";
  Repaint();
  UtvonalEllenorzes(EUtvonal.Text);
  // Taken before the list reads the month: a change made while it is built is caught at "Rendben".
  lenyomat_ = SzamitasokLenyomata(CBhonap.ItemIndex);
  MHVUFutas futas = BankiFutas(CBhonap.ItemIndex, true, nullptr);
  futas.lista = &lista_;
  if (!UtalasListaKeszites(futas)) return;
  ListaBetoltes();
}

std::string TBankExpForm::Kimenet() {
  std::string mappa = Levag(EUtvonal.Text);
  if (!mappa.empty() && (mappa.back() == '\\' || mappa.back() == '/')) mappa.pop_back();
  EUtvonal.Text = mappa;
  return mappa;
}

bool TBankExpForm::CsoportosIras(const std::vector<std::string>& sorok, const std::string& telephely,
                                 CsoportosBeallitas b, const std::vector<std::string>& keszpenzre) {
  const std::string mappa = Kimenet();
  // Without its folder nothing can be written; the operator hears of it before any file is made.
  if (!KonyvtarEllenorzes(mappa + "/", false)) {
    ui::ShowMessage("Nem tudom létrehozni a könyvtárt!");
    return false;
  }
  CsoportosFejlec f;
  f.adoszam = PELTArek.adosz;
  f.telephely = telephely;
  f.keszites = MunkaDatum;
  f.kuldoSzamla = Eszlaszam.Text;
  f.kuldes = EKuldes.Text;
  f.cegnev = PELTArek.nev;
  // The Raiffeisen copy is part of the batch: a copy made after it could fail with the batch sent.
  b.raiffeisen = melyik != 2 && CBbank.ItemIndex == 4;
  const CsoportosEredmeny e = CsoportosAtutalasIras(mappa, f, EJovDat.Text, sorok, b);
  maradt_ = e.ok ? e.maradt : std::string();
  // "Nothing to send" while a pay went to cash only because its account was deleted would hide it.
  if (!e.ok && !e.lemondva)
    ui::ShowMessage(e.uzenet + (e.tetelNelkul && !keszpenzre.empty() ? "\r" + ToroltSzamlaUtanFigyelmeztetes(keszpenzre) : ""));
  // A batch on the disk is a change made through the window: logged as a sheet's recording is.
  if (e.ok)
    HNirasValtozasUtan("Banki feladás: " + mappa + "/c" + NullaFeltolt(std::to_string(e.szam), 2) + ".dat");
  if (!e.figyelmeztetes.empty()) ui::ShowMessage(e.figyelmeztetes);
  // "Elkészült" only once the batch is on the disk; otherwise the clerk learns that its files are
  // in place and what failed, so that no retry sends it a second time unasked.
  if (e.ok && !e.utana.empty()) {
    ui::ShowMessage("A banki feladás fájljai (c" + NullaFeltolt(std::to_string(e.szam), 2) + ".dat, t" +
                    NullaFeltolt(std::to_string(e.szam), 2) + ".dat, b_export.txt) a helyükön vannak, de utánuk hiba "
                    "történt:" + e.utana);
    return false;
  }
  return e.ok;
}

namespace {

// The question on the items an earlier batch sent: `bevezetes`, the items, and the three answers.
std::string KorabbiTetelekKerdes(std::string s, const std::vector<std::string>& tetelek) {
  // A whole office's second batch would name every payment: the box shows the first lines and how
  // many more there are, so it stays within the screen.
  constexpr size_t kMaxSor = 20;
  for (size_t i = 0; i < tetelek.size() && i < kMaxSor; ++i) s += "\r" + tetelek[i];
  if (tetelek.size() > kMaxSor) s += "\rÉs további " + std::to_string(tetelek.size() - kMaxSor) + " tétel.";
  return s + "\rMit küldjek el? Különbözetet: csak ami a korábbi feladáson felül még jár; Egészet: a teljes "
             "összeget újra; Nem: kimaradnak ebből a feladásból";
}

IsmeteltValasz KorabbiTetelekValasz(const std::string& kerdes) {
  static constexpr IsmeteltValasz valaszok[] = {IsmeteltValasz::Kulonbozet, IsmeteltValasz::Egesz,
                                                IsmeteltValasz::Nem};
  const int i = ui::Valasztas(kerdes, IsmeteltTetelekGombjai());
  return i >= 0 && i < 3 ? valaszok[i] : IsmeteltValasz::Nem;
}

}  // namespace

std::string IsmeteltTetelekKerdes(int honap, const std::vector<std::string>& tetelek) {
  return KorabbiTetelekKerdes(
      "Az alábbi tételeket a(z) " + HonapNev(honap) + " havi utalás egy korábbi feladása már tartalmazza:", tetelek);
}

const std::vector<std::string>& IsmeteltTetelekGombjai() {
  static const std::vector<std::string> g{"&Különbözetet", "&Egészet", "&Nem"};
  return g;
}

CsoportosBeallitas TBankExpForm::HaviBeallitas() const {
  CsoportosBeallitas b;
  const int honap = CBhonap.ItemIndex;
  b.honap = honap;
  b.haviNaplo = Utvonal(kHaviFeladasFajl);
  b.szamitasok = SzamitasokAllapota(honap);
  b.ismeteltek = [honap](const std::vector<std::string>& tetelek) {
    return KorabbiTetelekValasz(IsmeteltTetelekKerdes(honap, tetelek));
  };
  b.ismetles = [honap](const std::string& fajl, int64_t osszeg) {
    return ui::YesNoDefaultNo("A(z) " + HonapNev(honap) + " havi utalás már elkészült (" + fajl + ", " +
                              SzamTagol(0, '\'', static_cast<double>(osszeg)) + " Ft). Újra elkészítsem?");
  };
  return b;
}

std::string KilepettekKerdes(const std::vector<LakossagiTetel>& kimaradt) {
  std::vector<std::string> sorok;
  double osszesen = 0;
  for (const LakossagiTetel& t : kimaradt) {
    sorok.push_back(Levag(t.nev) + " (" + std::to_string(t.ssz) + "/" + std::to_string(t.jvssz) + ") " +
                    JobbLevag(SzamlaszamKiirva(t.szamla)) + " " + SzamTagol(0, '\'', t.osszeg) + " Ft");
    // The sum is of them all, named or counted.
    osszesen += t.osszeg;
  }
  return "Figyelem! A \"Kilépett dolgozók bank utalása is\" nincs bejelölve, ezért az alábbi kilépett dolgozók "
         "utalása kimarad a banki feladásból:\r" + ui::Felsorolas(sorok, kFelsoroltTetelek, "\r", "utalás") +
         "\rÖsszesen: " + SzamTagol(0, '\'', osszesen) + " Ft\rFeladjam az ő utalásukat is?";
}

std::string HetiMarFeladottakKerdes(const std::vector<std::string>& nevek) {
  return KorabbiTetelekKerdes("Az időszak alábbi tételeit egy korábbi feladás már elküldte a bankprogramnak:", nevek);
}

std::string HetiSzamlaNelkulFigyelmeztetes(const std::vector<std::string>& nevek) {
  return "Figyelem! Az alábbi tételeknek van utalandó összege, de a dolgozónak nincs a dátumra érvényes "
         "bankszámlája, így kimaradtak a banki utalásból:\r" + ui::Felsorolas(nevek, kFelsoroltTetelek, "\r", "tétel");
}

bool TBankExpForm::FeladasOTP() {
  const std::string telephely = TelephelyKod(ETazon.Text);
  UtvonalEllenorzes(EUtvonal.Text);
  std::vector<LakossagiTetel> kilepettek;
  // The list as this run wrote it, each pay line with the calculation it pays.
  AtutalasiLista lista;
  // Whom the list left out for want of an account, over both builds of the list: the clerk is
  // told once, after the last build, not once a build.
  std::vector<std::string> szamlaNelkul;
  const auto figyelmeztetes = [&szamlaNelkul] {
    if (!szamlaNelkul.empty()) ui::ShowMessage(SzamlaNelkulFigyelmeztetes(szamlaNelkul));
  };
  MHVUFutas futas = BankiFutas(CBhonap.ItemIndex, CBkilepettis.Checked, [this](int p) { Haladas(p); });
  futas.kilepettKimaradt = &kilepettek;
  futas.lista = &lista;
  futas.szamlaNelkul = &szamlaNelkul;
  std::vector<std::string> keszpenzre;
  futas.toroltSzamlaUtan = &keszpenzre;
  // Taken before the list reads the month: a colleague's deletion or re-valuation made while the
  // list is built or the questions stand is caught where the batch is written.
  const std::map<std::string, uint64_t> lenyomat = SzamitasokLenyomata(CBhonap.ItemIndex);
  if (!UtalasListaKeszites(futas)) return false;
  // A leaver's pay left out without a word would be missing from the bank while the summary
  // lists it: the operator is told whom and how much, and may take them in.
  if (CBlakossagi.Checked && !kilepettek.empty() && ui::YesNoDefaultNo(KilepettekKerdes(kilepettek))) {
    CBkilepettis.Checked = true;
    MHVUFutas mind = BankiFutas(CBhonap.ItemIndex, true, [this](int p) { Haladas(p); });
    mind.lista = &lista;
    mind.szamlaNelkul = &szamlaNelkul;
    mind.toroltSzamlaUtan = &keszpenzre;
    if (!UtalasListaKeszites(mind)) {
      figyelmeztetes();
      return false;
    }
  }
  figyelmeztetes();
  Haladas(0);
  const AtutalasiLista kuldendo = SzakaszSzures(lista, CBjarulek.Checked, CBtartkot.Checked, CBlakossagi.Checked);
  CsoportosBeallitas b = HaviBeallitas();
  b.kulcsok = kuldendo.kulcsok;
  b.tartozas = kuldendo.tartozas;
  b.valtozottak = [honap = CBhonap.ItemIndex, &lenyomat](const std::vector<std::string>& kulcsok) {
    return ValtozottSzamitasok(honap, lenyomat, kulcsok);
  };
  if (!CsoportosIras(kuldendo.sorok, telephely, b, CBlakossagi.Checked ? keszpenzre : std::vector<std::string>{}))
    return false;
  if (ui::YesNo("Az export elkészült. Adatfájl: \"" + EUtvonal.Text + "/b_export.txt\"" + ZaroMegjegyzes() +
                " Megjelenítsem?"))
    NyomtatasMutatas();
  return true;
}

std::string TBankExpForm::ZaroMegjegyzes() const { return maradt_.empty() ? std::string() : "\r" + maradt_ + "\r"; }

bool TBankExpForm::SzelektivFeladasGIRO() {
  const std::string telephely = TelephelyKod(ETazon.Text);
  std::vector<bool> jelolt;
  for (int i = 0; i < Lista.Items.Count(); ++i) jelolt.push_back(Lista.Checked(i));
  // The ticks are on the list built in this visit of the window: its lines as that run made them,
  // each with the calculation it pays. Read back from "bankexpf.txt" they could be another run's,
  // or split where a name holds a line break.
  const AtutalasiLista lista = SzakaszSzures(lista_, false, false, true);
  NyomtatasKezdes();
  std::vector<bool> talalt;
  const AtutalasiLista valasztott = SzelektivSorok(lista, valaszthatok_, jelolt, &talalt);
  NyomtatasVege();
  // Every item the clerk chose is in the batch, or no batch is made: one left out would be pay
  // told sent that the bank never got.
  std::vector<std::string> hianyzik;
  for (size_t i = 0; i < jelolt.size() && i < valaszthatok_.size(); ++i)
    if (jelolt[i] && !(i < talalt.size() && talalt[i]))
      hianyzik.push_back(ui::VezerlokLathatoan(Levag(valaszthatok_[i].nev)) + " (" + std::to_string(valaszthatok_[i].ssz) +
                         "/" + std::to_string(valaszthatok_[i].jvssz) + ") " + SzamTagol(0, '\'', valaszthatok_[i].osszeg) + " Ft");
  if (!hianyzik.empty()) {
    ui::ShowMessage("Az alábbi kijelölt utalások nincsenek meg a legyűjtött listában, ezért a feladás nem készült el, "
                    "a bankba semmi nem ment:\r" + ui::Felsorolas(hianyzik, kFelsoroltTetelek, "\r", "tétel") +
                    "\rKészítse el újra a listát (\"Lista betöltése\")!");
    return false;
  }
  CsoportosBeallitas b = HaviBeallitas();
  b.kulcsok = valasztott.kulcsok;
  // The ticked lines are held against what the whole month owes, not against themselves alone.
  b.tartozas = lista_.tartozas;
  b.valtozottak = [this, honap = CBhonap.ItemIndex](const std::vector<std::string>& kulcsok) {
    return ValtozottSzamitasok(honap, lenyomat_, kulcsok);
  };
  if (!CsoportosIras(valasztott.sorok, telephely, b)) return false;
  ui::ShowMessage("Az export elkészült. Adatfájl: \"" + EUtvonal.Text + "/b_export.txt\"" + ZaroMegjegyzes());
  NyomtatasMutatas();
  return true;
}

bool TBankExpForm::HetiFeladasOTP() {
  for (const ui::Edit* e : {&EKezd, &EVege})
    if (!JoDatum(e->Text)) {
      ui::ShowMessage("Hibás dátum: \"" + e->Text + "\" (éééé.hh.nn)");
      return false;
    }
  UtvonalEllenorzes(EUtvonal.Text);
  // What was sent is read, asked about and written under the company's exclusive lock, in one
  // step with the batch: two workstations sending at once would each find the other's items
  // unsent, and the later rewrite of the record would drop the earlier batch's lines.
  const std::string naplo = Utvonal(kHetiFeladasFajl);
  const ExclusiveLock zar(LockFolderFor(naplo));
  FeladasiNaploElott(os::DirName(naplo));
  // Items of the range sent by an earlier run are named first with what went and what is due, and
  // asked about as the monthly batch asks: only what is due beyond what went, the whole again on
  // purpose, or nothing of them.
  const std::vector<HetiKorabbiTetel> korabbiak = HetiMarFeladottak(EKezd.Text, EVege.Text);
  std::set<std::string> marFeladott;
  std::map<std::string, int64_t> kulonbozet;
  // Per item, what stayed unsent though due and what this batch sends beyond what is due, for the
  // closing message; an overpayment the clerk did not send now is in the question, and the month
  // takes back what went.
  std::vector<std::pair<std::string, int64_t>> hiany, tobblet;
  // An advance of a month whose calculation is recorded stays here, named: the month took back
  // what was paid when it was recorded, and this money would be paid beside it.
  const auto rogzitett = HetiRogzitettHonapTetelei(EKezd.Text, EVege.Text);
  std::vector<std::string> rogzitettNevek;
  const auto visszatartva = [&](const std::string& kulcs, double osszeg) {
    const auto f = rogzitett.find(kulcs);
    if (f == rogzitett.end() || osszeg == 0) return false;
    rogzitettNevek.push_back(f->second.nev + " " + SzamTagol(0, '\'', osszeg) + " Ft: " + f->second.ok);
    marFeladott.insert(kulcs);
    return true;
  };
  if (!korabbiak.empty()) {
    std::vector<std::string> nevek;
    for (const HetiKorabbiTetel& k : korabbiak) nevek.push_back(k.szoveg);
    const IsmeteltValasz valasz = KorabbiTetelekValasz(HetiMarFeladottakKerdes(nevek));
    for (const HetiKorabbiTetel& k : korabbiak) {
      int64_t megy = 0;
      if (valasz == IsmeteltValasz::Egesz) {
        megy = k.utalva;
      } else if (valasz == IsmeteltValasz::Kulonbozet && k.jar > k.kuldott) {
        megy = k.jar - k.kuldott;
        kulonbozet[k.kulcs] = megy;
      } else {
        marFeladott.insert(k.kulcs);
      }
      if (megy > 0 && visszatartva(k.kulcs, static_cast<double>(megy))) {
        kulonbozet.erase(k.kulcs);
        continue;
      }
      if (k.kuldott + megy < k.jar) hiany.emplace_back(k.nev, k.jar - k.kuldott - megy);
      if (megy > 0 && k.kuldott + megy > k.jar) tobblet.emplace_back(k.nev, std::min(megy, k.kuldott + megy - k.jar));
    }
  }
  const std::string maradek = KorabbiFeladasMaradek(hiany, tobblet);
  for (const auto& [kulcs, t] : rogzitett)
    if (!marFeladott.count(kulcs)) visszatartva(kulcs, t.utalva);
  if (!rogzitettNevek.empty())
    ui::ShowMessage("Az alábbi heti tételek nem kerültek a banki utalásba, mert a hónapjuk számfejtése már "
                    "rögzítve van:\r" + ui::Felsorolas(rogzitettNevek, kFelsoroltTetelek, "\r", "tétel"));
  NyomtatasKezdes();
  std::vector<std::string> kimaradt;
  std::vector<HBtype> elkuldott;
  std::vector<std::string> sorKulcsok;
  const auto lista = HetiAtutalasiLista(EKezd.Text, EVege.Text, [this](int p) { Haladas(p); }, &kimaradt, &marFeladott,
                                        &elkuldott, &sorKulcsok, &kulonbozet);
  NyomtatasVege();
  if (!kimaradt.empty()) ui::ShowMessage(HetiSzamlaNelkulFigyelmeztetes(kimaradt));
  ReplaceTextFile(CegFajl("bankexpf.txt"), [&](TextFile& f) {
    for (const std::string& s : lista) f.WriteLn(s);
  });
  ReplaceTextFile(CegFajl("excelexp.txt"), [](TextFile&) {});
  // What was sent is remembered in the same set as the batch: both are in, or neither.
  const std::string eddigi = FajlLetezik(naplo) ? ReadFilePatiently(naplo, false) : std::string();
  const DatumIdo most = clock_::Most();
  char ido[32];
  std::snprintf(ido, sizeof ido, "%04d.%02d.%02d %02d:%02d", most.ev, most.ho, most.nap, most.ora, most.perc);
  const AtutalasiLista kuldendo =
      SzakaszSzures(AtutalasiLista{lista, sorKulcsok, {}}, false, CBtartkot.Checked, CBlakossagi.Checked);
  CsoportosBeallitas b;
  b.kiegeszitesMappa = os::DirName(naplo);
  b.kulcsok = kuldendo.kulcsok;
  // The record names the items whose lines the batch's file holds, each once, whatever the list
  // held besides.
  b.kiegeszites = [&](TextFileSet& keszlet, int szam, const std::vector<AtutalasiTetel>& tetelek) {
    std::set<std::string> irt;
    for (const AtutalasiTetel& t : tetelek) irt.insert(t.kulcs);
    std::vector<const HBtype*> kuldott;
    for (const HBtype& t : elkuldott)
      if (irt.count(HetiTetelKulcs(t))) kuldott.push_back(&t);
    if (kuldott.empty()) return;
    const std::string fajl = Kimenet() + "/c" + NullaFeltolt(std::to_string(szam), 2) + ".dat";
    keszlet.Add(naplo, [&, kuldott, fajl](TextFile& f) {
      f.Write(eddigi);
      // A record whose last line was cut before its end (a backup taken while it was written)
      // still gets each item on a line of its own.
      if (!eddigi.empty() && eddigi.back() != '\n') f.WriteLn();
      for (const HBtype* t : kuldott) f.WriteLn(HetiFeladasSor(*t, ido, fajl));
    });
  };
  // Nothing left once what went before is taken off: said so, with what is still owed.
  if (!korabbiak.empty() && std::none_of(kuldendo.sorok.begin(), kuldendo.sorok.end(), AtutalasiSor)) {
    ui::ShowMessage(MindenKorabbanElkuldveUzenet(!hiany.empty(), maradek));
    return false;
  }
  if (!CsoportosIras(kuldendo.sorok, std::string(4, ' '), b)) return false;
  if (ui::YesNo("Az export elkészült. Adatfájl: \"" + EUtvonal.Text + "/b_export.txt\"" +
                (maradek.empty() ? std::string() : "\r" + maradek + "\r") + " Megjelenítsem?"))
    NyomtatasMutatas();
  return true;
}

namespace {

// The records of what was sent: one that cannot be read stops the export, and the clerk is told
// which file, so that it can be looked after before anything is sent.
bool FeladasiNaplo(const std::string& ut) {
  const std::string nev = platform::UpperCase(os::BaseName(ut));
  return nev == kHaviFeladasFajl.minta || nev == kHetiFeladasFajl.minta;
}

}  // namespace

std::string FeladasiNaploHibaUzenet(const IoError& e) {
  // A folder in the record's place is told as such: "no access" would send the clerk after rights
  // that are in order.
  platform::os::Kind k = platform::os::Kind::Nothing;
  const bool mappa = platform::os::Look(e.Path(), k) == 0 && k == platform::os::Kind::Dir;
  return "A banki feladások nyilvántartását (" + e.Path() + ") nem tudom olvasni, ezért a feladás nem készült el, "
         "a bankba semmi nem ment. " + (mappa ? std::string("A fájl helyén egy mappa áll.") : IoCodeText(e.Code())) +
         "\rEllenőrizze a fájlt és a meghajtót, majd készítse el újra a feladást!";
}

void TBankExpForm::RendbenGombClick() {
  try {
    Rendben();
  } catch (const IoError& e) {
    if (!FeladasiNaplo(e.Path())) throw;
    ui::ShowMessage(FeladasiNaploHibaUzenet(e));
  }
}

void TBankExpForm::Rendben() {
  if (Levag(EUtvonal.Text).empty()) EUtvonal.Text = BankAlapUtvonal();
  AlapMentes();
  // The sender account goes into every file's header: a partial one makes the bank refuse the lot.
  if (const std::string hiba = SzamlaszamHiba(Eszlaszam.Text, "Bankszámla", false); !hiba.empty()) {
    ui::ShowMessage(hiba);
    Eszlaszam.SetFocus();
    return;
  }
  // The account the export went with is the one the next export offers.
  KuldoSzamlaMentes(Eszlaszam.Text);
  const int bank = CBbank.ItemIndex;
  if (melyik == 2) {
    if (!RBnormal.Checked) {
      ui::ShowMessage(
          "Ennél a feladásnál még nem elérhető ez a szolgáltatás. Amennyiben szüksége van rá, kérjük jelezze a "
          "Forgalmazónál!");
      return;
    }
    // Advances go through the first three formats only.
    if (bank < 1 || bank > 3) {
      ui::ShowMessage("Kérem, válasszon bankot!");
      return;
    }
    HetiFeladasOTP();
    return;
  }
  if (bank < 1 || bank > 4) {
    ui::ShowMessage("Kérem, válasszon bankot!");
    return;
  }
  // The month's files exist for the months 1 to 12 only.
  if (CBhonap.ItemIndex < 1) {
    ui::ShowMessage("Válassz hónapot!");
    return;
  }
  if (RBnormal.Checked) FeladasOTP();
  else SzelektivFeladasGIRO();
}

void TBankExpForm::BezarasGombClick() { Close(); }
