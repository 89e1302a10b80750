#include "maintenance/backupform/TMForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/dialogs/TMailKuldoForm.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/files/SzovegFajl.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "maintenance/updateform/UgyfelszolgalatiFeltoltes.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {
std::string MentUtvFajl() { return Utvonal(kMentUtvFajl); }

// A restore replaces the open company's data: the clerk is told whose, and with what.
// `keszult`: when the backup to be restored was made, when it is known before the restore;
// `tudnivalok`: what this package changes beyond the year's data, or keeps.
bool VisszatoltesKerdes(const std::string& keszult, const std::string& tudnivalok) {
  return ui::YesNoDefaultNo("A(z) \"" + Levag(PELTArek.nev) + "\" cég (könyvtára: " + CegKonyvtar + ") " + AdatEv +
                   ". évi adatai, dolgozói, jogviszonyai, számfejtései és beállításai helyére a mentésben lévő adatok "
                   "kerülnek. Az év mentésben nem szereplő adatfájljai (például a mentés után számfejtett hónapoké) "
                   "törlődnek; régebbi programmal készült mentésnél megmaradnak. A mostani adatokról, ezekkel "
                   "együtt, előbb biztonsági mentés készül a cég könyvtárába.\n" +
                   (keszult.empty() ? std::string() : "A visszatöltendő mentés készült: " + keszult + "\n") +
                   tudnivalok + "Biztosan ezt szeretné?");
}

// "Egyéb útvonal" without a folder remembered, or with one from a Windows installation: a
// folder in the user's home, as the exports propose theirs.
std::string JavasoltMentesMappa() {
  std::string m = JavasoltMappa("mentes");
  if (m.size() > 1 && m.back() == '/') m.pop_back();
  return m;
}
}  // namespace

std::function<void(const std::string& hibaElott)>& VisszatoltesUtaniMegnyitas() {
  static std::function<void(const std::string&)> f;
  return f;
}

void MentesAblakMegnyitasa() { ui::Ablak<TMForm>().ShowModal(); }

TMForm::TMForm() : ui::Form("TMForm") {
  JogosAblak(*this, {kAdatmentesJog}, [this] { mentve = false; });
  Caption = "Mentés / visszatöltés";
  Width = 760;
  Height = 560;
  Flista.Font.FixedPitch = true;
  RBAlemez.Group = RBBlemez.Group = RBegyeb.Group = 1;
  EUtvonal.Width = 360;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TMForm::FormActivate);
  OnClose = On(&TMForm::FormClose);
  RBAlemez.OnClick = On(&TMForm::RBAlemezClick);
  RBBlemez.OnClick = On(&TMForm::RBBlemezClick);
  RBegyeb.OnClick = On(&TMForm::RBegyebClick);
  EUtvonal.OnExit = On(&TMForm::EUtvonalExit);
  EUtvonal.ElhagyasIr = true;   // its leave stores it for next time
  TallozasGomb.OnClick = On(&TMForm::TallozasGombClick);
  MentesGomb.OnClick = On(&TMForm::MentesGombClick);
  BetoltesGomb.OnClick = On(&TMForm::BetoltesGombClick);
  EmailbolGomb.OnClick = On(&TMForm::EmailbolGombClick);
  MailbeGomb.OnClick = On(&TMForm::MailbeGombClick);
  MailUgyfelszolgalatnak.OnClick = On(&TMForm::MailUgyelszolgalatnakClick);
  FeltoltesGomb.Hint = "Mentés közvetlen küldését teszi lehetővé az ügyfélszolgálatnak";
  FeltoltesGomb.OnClick = On(&TMForm::FeltoltesGombClick);
  BezarasGomb.OnClick = On(&TMForm::BezarasGombClick);

  auto& l = Layout();
  auto& fo = l.Row(1);
  auto& bal = fo.Column(1);
  bal.Add(StaticText1).Add(Csik1).Add(Flista, 1).Add(StaticText3).Add(Csik2);
  auto& cel = GroupBox2.Layout();
  cel.Add(RBAlemez).Add(RBBlemez).Add(RBegyeb);
  auto& ut = cel.Row();
  ut.Add(StaticText2).Add(EUtvonal, 1).Add(TallozasGomb);
  bal.Add(GroupBox2);
  auto& jobb = fo.Column();
  jobb.Add(MentesGomb).Add(BetoltesGomb).Add(EmailbolGomb).Add(MailbeGomb).Add(MailUgyfelszolgalatnak).Add(FeltoltesGomb).Stretch();
  jobb.Add(BezarasGomb);
}

KotetHely TMForm::Hely() const { return {EUtvonal.Text, !RBegyeb.Checked}; }

void TMForm::FeltoltesGombClick() {
  if (!KezeloJogaKeres(kAdatmentesJog)) return;
  FeltoltesUgyfelszolgalatnak([this](const std::string& s) { Sor(s); });
}

void TMForm::Sor(const std::string& s) {
  Flista.Items.Add(s);
  Flista.ItemIndex = Flista.Items.Count() - 1;
  Repaint();
}

CsomagKijelzo TMForm::Kijelzo(ui::ProgressBar& csik) {
  CsomagKijelzo k;
  k.sor = [this](const std::string& s) { Sor(s); };
  k.csik = [this, &csik](int64_t kesz, int64_t osszes) {
    csik.Max = 100;
    const int uj = osszes > 0 ? static_cast<int>(kesz * 100 / osszes) : 0;
    if (uj == csik.Position) return;
    csik.Position = uj;
    Repaint();
  };
  return k;
}

void TMForm::FormActivate() {
  Csik1.Min = Csik2.Min = 0;
  Csik1.Max = Csik2.Max = 100;
  Csik1.Position = Csik2.Position = 0;
  MentesGomb.SetFocus();
  // A desktop has no diskette drive: the backup goes to a folder unless a medium is chosen.
  RBegyeb.Checked = true;
  RBAlemez.Checked = RBBlemez.Checked = false;
  RBegyebClick();
}

void TMForm::FormClose() { Flista.Items.Clear(); }

void TMForm::Lemez(char meghajto) {
  EUtvonal.Text = LemezMappa(meghajto);
  EUtvonal.Enabled = TallozasGomb.Enabled = StaticText2.Enabled = false;
}

void TMForm::RBAlemezClick() { Lemez('A'); }
void TMForm::RBBlemezClick() { Lemez('B'); }

void TMForm::RBegyebClick() {
  std::string emlekezett;
  // The remembered folder is one line; a file that is there but cannot be read, or runs far
  // past a line, is told rather than taken for no folder remembered.
  if (const int code = ElsoSorOlvasas(MentUtvFajl(), emlekezett); code && code != iocode::FileNotFound)
    throw IoError(code, MentUtvFajl());
  emlekezett = Levag(emlekezett);
  EUtvonal.Text = emlekezett.empty() || WindowsMappa(emlekezett) ? JavasoltMentesMappa() : emlekezett;
  EUtvonal.Enabled = TallozasGomb.Enabled = StaticText2.Enabled = true;
}

void TMForm::EUtvonalExit() {
  std::string ut = Levag(EUtvonal.Text);
  if (ut.size() > 1 && (ut.back() == '/' || ut.back() == '\\')) ut.pop_back();
  EUtvonal.Text = ut;
  // Only a convenience for next time: a folder that cannot take it is not worth a message. A
  // folder changed is logged; the one remembered, left as it was, writes nothing.
  if (!MappaLetezik(HelyiCegUtvonal())) return;
  try {
    SorTarolasNaplozva(MentUtvFajl(), ut, "Mentés mappa", false);
  } catch (const std::exception&) {
  }
}

void TMForm::TallozasGombClick() {
  auto& v = ui::Ablak<TUtvalasztoForm>();
  const std::string mappa = Levag(EUtvonal.Text);
  v.DirectoryListBox1.SetDirectory(MappaLetezik(mappa) ? mappa : ProgramKonyvtar);
  v.ShowModal();
  if (v.ok) {
    const std::string valasztott = v.DirectoryListBox1.Directory();
    if (MappaLetezik(valasztott))
      EUtvonal.Text = valasztott;
    else
      ui::ShowMessage("Nem létező útvonal!");
  }
  EUtvonalExit();
}

void TMForm::FloppyraMasol(const std::string& sn, bool DOSra, bool& ok) {
  CsomagKijelzo k = Kijelzo(Csik2);
  ::FloppyraMasol(Hely(), sn, DOSra, ok, k);
}

bool TMForm::FloppyrolMasol(const std::string& cel, std::string* cimke) {
  CsomagKijelzo k = Kijelzo(Csik2);
  return ::FloppyrolMasol(Hely(), cel, k, cimke);
}

void TMForm::Csomagolas(bool mentes, std::string* sajatMasolat) {
  CsomagKijelzo k = Kijelzo(Csik1);
  Becsomagolja(k, mentes, sajatMasolat);
  // The bar follows each file; once the package is whole it says so.
  Csik1.Position = Csik1.Max;
}

void TMForm::MentesGombClick() {
  if (!KezeloJogaKeres(kAdatmentesJog)) return;   // the right may have gone while the window was open
  // The folder gets the package made now, from a copy of its own: a colleague's backup (another
  // year's) may take the company's package name before it is read.
  std::string csomag;
  Csomagolas(true, &csomag);
  UresSor();
  Sor("Lemezre írás megkezdése...");
  UresSor();
  bool ok = false;
  try {
    FloppyraMasol(csomag, false, ok);
  } catch (...) {
    SajatCsomagMasolatTorlese(csomag);
    throw;
  }
  SajatCsomagMasolatTorlese(csomag);
  UresSor();
  if (ok) {
    mentve = true;
    HNirasValtozasUtan("Sikeres mentés: " + EUtvonal.Text);
    Sor("A mentés megtörtént.");
  } else {
    Sor("*** A mentés nem volt sikeres! ***");
  }
  UresSor();
}

void TMForm::Kuldes(int mit) {
  if (!KezeloJogaKeres(kAdatmentesJog)) return;
  // 3: to the maker's support, which gets a damaged company as it is.
  // The mail goes with the package made now, in a copy of its own: a colleague's backup may take
  // the company's package name before the mail program reads its attachment.
  std::string melleklet;
  Csomagolas(mit != 3, &melleklet);
  UresSor();
  Sor("Mail küldés megkezdése...");
  UresSor();
  auto& m = ui::Ablak<TMailKuldoForm>();
  m.mit = mit;
  m.melleklet = melleklet;
  m.ProgramCim = RendInfoProgramAdatok().fofelirat;
  m.ShowModal();
  UresSor();
  if (m.ok) {
    Sor("Az adatok mentve a kimenő levelek közé");
    HNirasValtozasUtan("Mentés mail-ben küldése: " + m.Eemailcim.Text);
  } else {
    Sor("*** A küldés nem volt sikeres! ***");
  }
  UresSor();
}

void TMForm::MailbeGombClick() { Kuldes(2); }
void TMForm::MailUgyelszolgalatnakClick() { Kuldes(3); }

void TMForm::Visszatoltes(const std::function<bool(std::string& cimke)>& csomagBeszerzes,
                          const std::function<std::string()>& forras, const std::string& naploSzoveg,
                          const std::function<void()>& visszatoltveUtan, const std::string& keszult) {
  visszatoltve_ = false;
  std::string utanaHiba;
  {
    // Nobody may write into the company between the safety package and the restored files.
    ExclusiveLock zar(CegUtvonal());
    CsomagKijelzo k = Kijelzo(Csik1);
    Flista.Items.Clear();
    // The package is in hand before anything is asked: the clerk is asked about a package known
    // to be usable, and a restore given up leaves no safety package behind.
    VisszatoltesKerdesei kerdesei;
    if (!csomagBeszerzes(kerdesei.cimke)) return;
    kerdesei.kerdes = [&keszult](const std::string& tudnivalok) { return VisszatoltesKerdes(keszult, tudnivalok); };
    // The safety package is made once the package has passed every check, so that a package
    // refused leaves none behind. Its own lines would bury the restore's: only its bar moves.
    const auto biztonsagiCsomag = [&] {
      CsomagKijelzo csendes = k;
      csendes.sor = nullptr;
      // Each restore of a day keeps its own: the clerk is told which one holds the data as they were.
      Sor("A mostani adatok biztonsági mentése: " + BiztonsagiCsomagKeszitese(csendes));
    };
    // A package refused before anything was replaced leaves the company as it is: nothing to log
    // or to open again.
    if (!CsomagVisszatoltese(forras(), k, &visszatoltve_, biztonsagiCsomag, kerdesei) && !visszatoltve_) return;
    // From here on the restore is in: what fails after it is told, and the rest still runs.
    if (visszatoltveUtan) {
      try {
        visszatoltveUtan();
      } catch (const std::exception& e) {
        utanaHiba = e.what();
      }
    }
  }
  HNirasValtozasUtan(naploSzoveg);
  // An opening that fails now must not read as a restore that failed: the data are the backup's
  // already, and the clerk hears that first.
  if (VisszatoltesUtaniMegnyitas())
    VisszatoltesUtaniMegnyitas()("A visszatöltés megtörtént: a cég adatai most a mentésben lévők. A cég újbóli "
                                 "megnyitása azonban nem sikerült, az okát a következő üzenet mondja; elhárítása után "
                                 "nyissa meg újra a céget!");
  if (!utanaHiba.empty())
    ui::ShowMessage("A visszatöltés megtörtént; csak a visszatöltött mentést nem tudtam a cég legutóbbi mentéseként "
                    "(CSOMAG.DCF) megtartani, ott a korábbi maradt.\n" + utanaHiba);
}

void TMForm::BetoltesGombClick() {
  if (!KezeloJogaKeres(kAdatmentesJog)) return;
  Csik1.Position = Csik2.Position = 0;
  // The volumes are joined beside the last backup: CSOMAG.DCF becomes the joined package only
  // once it has come back into the company, never a package that was refused.
  const std::string osszerakott = Utvonal(kVisszaCsomagFajl);
  try {
    Visszatoltes([this, osszerakott](std::string& cimke) { return FloppyrolMasol(osszerakott, &cimke); },
                 [osszerakott] { return osszerakott; }, "Visszatöltés: " + EUtvonal.Text,
                 [osszerakott] {
                   if (int err = os::RenameFile(osszerakott, CegCsomagUtvonal()))
                     throw IoError(IoCodeFromErrno(err, CegCsomagUtvonal()), CegCsomagUtvonal(), os::Op::Rename);
                 },
                 MentesKeszult(EUtvonal.Text));
  } catch (...) {
    os::RemoveFile(osszerakott);
    throw;
  }
  os::RemoveFile(osszerakott);
}

void TMForm::EmailbolGombClick() {
  if (!KezeloJogaKeres(kAdatmentesJog)) return;
  Csik1.Position = Csik2.Position = 0;
  std::string valasztott = CegUtvonal() + "/";
  // The safety packages of earlier restores are offered beside the backups: restoring one undoes
  // a restore. Each restore makes a new one, so the package chosen is never overwritten first.
  if (!ui::OpenFileDialog("", "*.dcf|*.dcf|*.000|*.000|*.men|*.men", valasztott)) return;
  // A volume saved to a folder has the company's name beside it, named in the question about
  // another company's package; a name that cannot be read stops the restore rather than skip it.
  const std::string nev = Levag(CimkeOlvasas(os::Join(os::DirName(valasztott), "ceg_neve.txt")).value_or(""));
  // The log names the package restored (the path field above means nothing for a chosen file);
  // the entry's text is short, so the name without its folder.
  Visszatoltes(
      [nev](std::string& cimke) {
        cimke = nev;
        return true;
      },
      [valasztott] { return valasztott; }, "Visszatöltés mail-ből: " + os::BaseName(valasztott));
}

void TMForm::BezarasGombClick() { Close(); }
