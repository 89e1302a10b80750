#include "core/print/TNyomt.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtElonezet.h"
#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "core/print/TDOSnyForm.h"
#include "core/files/TextFile.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

nyomt::Meretek Reteg() { return nyomt::MeretekBeallitasbol(NYCONFrek); }

nyomt::Meretek Nagyitva(const nyomt::Meretek& m, double z) {
  return {NagyitottMeret(m.normal, z), NagyitottMeret(m.kozepes, z), NagyitottMeret(m.kicsi, z),
          NagyitottMeret(m.nagy, z)};
}

// The picture's size: 90 by 72 character cells of the normal size (plus room below), or the
// landscape proportions, grown once more by the zoom. The cell of the monospaced screen font is
// taken as 0.6 by 1.17 of its pixel size.
void KepMeretezes(ui::PaintBox& kep, int normalPont, double z) {
  const double px = normalPont * 96.0 / 72.0;
  const double w = std::round(0.6 * px), h = std::round(1.17 * px);
  double szel = 90 * w, mag = 72 * h + 288;
  if (elforgatas) {
    szel = std::nearbyint(128.7 * w);
    mag = std::nearbyint((72 * h + 288) / 1.43);
  }
  kep.Width = static_cast<int>(std::nearbyint(szel * z / 100));
  kep.Height = static_cast<int>(std::nearbyint(mag * z / 100));
}

}  // namespace

TNyomt::TNyomt() : ui::Form("TNyomt") {
  Caption = "Nyomtatási eredmény";
  Width = 900;
  Height = 700;
  KeyPreview = true;
  meretek = Reteg();
  Eszazalek.Text = "100 %";
  Eszazalek.Width = 70;
  BezarasGomb.Cancel = true;
  ProgressBar1.Width = 200;

  OnActivate = On(&TNyomt::FormActivate);
  OnClose = On(&TNyomt::FormClose);
  NyomtLista.OnPaint = [this](ui::Canvas& c) { Festes(c); };
  ElsoOldal.OnClick = On(&TNyomt::ElsoOldalClick);
  ElozoOldal.OnClick = On(&TNyomt::ElozoOldalClick);
  KovetkezoOldal.OnClick = On(&TNyomt::KovetkezoOldalClick);
  UtolsoOldal.OnClick = On(&TNyomt::UtolsoOldalClick);
  UgrasGomb.OnClick = On(&TNyomt::UgrasGombClick);
  Eszazalek.OnExit = On(&TNyomt::EszazalekExit);
  Eszazalek.OnKeyPress = On(&TNyomt::EszazalekKeyPress);
  NyomtatGomb.OnClick = On(&TNyomt::NyomtatGombClick);
  DOSnyomtGomb.OnClick = On(&TNyomt::DOSnyomtGombClick);
  FilebaNyomtatGomb.OnClick = On(&TNyomt::FilebaNyomtatGombClick);
  BezarasGomb.OnClick = On(&TNyomt::BezarasGombClick);

  auto& l = Layout();
  auto& fej = l.Row();
  fej.Add(Label1).Stretch().Add(ProgressBar1);
  l.Add(NyomtLista, 1);
  auto& sor1 = l.Row();
  sor1.Add(ElsoOldal).Add(ElozoOldal).Add(KovetkezoOldal).Add(UtolsoOldal).Add(UgrasGomb).Add(Label2).Stretch();
  sor1.Add(EgyOldal).Add(StaticText1).Add(Eszazalek).Add(DOSnyomtGomb).Add(FilebaNyomtatGomb);
  auto& sor2 = l.Row();
  sor2.Stretch().Add(NyomtatGomb).Add(BezarasGomb);
  // The preview only shows and prints what is already printed, it stores nothing: paging and
  // printing stay open to one whose rights were taken meanwhile.
  for (ui::Control* c : Controls()) c->Irhat = ui::Control::Iras::Olvas;
}

void TNyomt::FormActivate() {
  // Every showing is a new printout: it is read afresh.
  olvasottMeret_ = -1;
  Eszazalek.Text = "100 %";
  EszazalekExit();
  oldal = 1;
  Label2.Caption = OldalCimke(1, false);
  TextMegnez();
  NyomtatGomb.SetFocus();
}

void TNyomt::FormClose() {
  meretek = Reteg();
  lap = {};
  // The next showing reads the printout afresh.
  index.clear();
  index.shrink_to_fit();
  olvasottMeret_ = -1;
  NyomtLista.Invalidate();
}

void TNyomt::Beolvasas() {
  const std::string fajl = NyomtatFajlNev();
  int64_t meret = -1, ido = -1;
  if (platform::os::FileSize(fajl, meret) != 0 || platform::os::ModificationTime(fajl, ido) != 0) meret = ido = -1;
  if (meret >= 0 && meret == olvasottMeret_ && ido == olvasottIdo_) return;
  // The bar follows the pass over the file and is cleared when the page is there. Only where
  // each page starts is kept: a whole office's printout is larger than the memory may hold.
  ProgressBar1.Max = static_cast<int>(std::min<int64_t>(std::max<int64_t>(meret, 0), INT32_MAX));
  ProgressBar1.Position = 0;
  Repaint();
  index = nyomt::FajlOldalIndex(fajl, Reteg(), lapdobas_, [this](size_t pozicio) {
    ProgressBar1.Position = static_cast<int>(std::min<size_t>(pozicio, INT32_MAX));
    Repaint();
  });
  if (platform::os::FileSize(fajl, olvasottMeret_) != 0 || platform::os::ModificationTime(fajl, olvasottIdo_) != 0)
    olvasottMeret_ = olvasottIdo_ = -1;
}

void TNyomt::TextMegnez() {
  Beolvasas();
  const size_t i = static_cast<size_t>(oldal < 1 ? 1 : oldal) - 1;
  lap = nyomt::Oldal{};
  if (i < index.size()) {
    // The page is read alone from the file, from where it starts to where the next one does.
    const std::vector<nyomt::OldalKezdet> ez(index.begin() + static_cast<std::ptrdiff_t>(i),
                                             index.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, index.size())));
    nyomt::OldalankentOlvasas(NyomtatFajlNev(), ez, Reteg(), [this](size_t, const nyomt::Oldal& o) {
      lap = o;
      return false;
    });
  }
  ProgressBar1.Position = 0;
  NyomtLista.Invalidate();
  Repaint();
  if (Showing()) NyomtatGomb.SetFocus();
}

void TNyomt::Festes(ui::Canvas& c) {
  c.SetBrush(0xFFFFFF);
  c.FillRect(0, 0, c.Width(), c.Height());
  nyomt::OldalFestes(c, lap, 8, 8, nagyitas, 4);
}

void TNyomt::Lapozas(int uj) {
  oldal = uj;
  Label2.Caption = OldalCimke(oldal, true);
  TextMegnez();
}

void TNyomt::ElsoOldalClick() { Lapozas(1); }

void TNyomt::ElozoOldalClick() { Lapozas(oldal > 1 ? oldal - 1 : oldal); }

void TNyomt::KovetkezoOldalClick() { Lapozas(oldal + 1); }

void TNyomt::UtolsoOldalClick() {
  // The last page is the last page the reader finds: a printout whose last page is not closed
  // by a page break has one page more than it has page breaks.
  Beolvasas();
  if (!lapdobas_) return;
  Lapozas(OldalSzam());
}

void TNyomt::UgrasGombClick() {
  Beolvasas();
  if (!lapdobas_) return;
  std::string szam = std::to_string(OldalSzam());
  if (!ui::InputQuery("Oldalszám", "", szam)) return;
  oldal = UgrasOldal(szam);
  Label2.Caption = OldalCimke(oldal, false);
  TextMegnez();
}

void TNyomt::EszazalekExit() {
  nagyitas = NagyitasErtek(Eszazalek.Text);
  Eszazalek.Text = NagyitasSzoveg(nagyitas);
  meretek = Nagyitva(Reteg(), nagyitas);
  KepMeretezes(NyomtLista, meretek.normal, nagyitas);
  TextMegnez();
}

void TNyomt::EszazalekKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  NyomtatGomb.SetFocus();
}

void TNyomt::NyomtatGombClick() {
  nyomt::Nyomtato* n = nyomt::AktualisNyomtato();
  if (!n || !n->Valasztas(elforgatas)) return;
  Kikuldes();
}

void TNyomt::Kikuldes() {
  nyomt::Nyomtato* n = nyomt::AktualisNyomtato();
  if (!n) return;
  nyomt::Kimenet k;
  k.fekvo = elforgatas;
  k.egyOldal = EgyOldal.Checked;
  k.oldal = oldal;
  k.balMargo = NYCONFrek.BalMargo;
  k.fentMargo = NYCONFrek.FentMargo;
  Beolvasas();
  ProgressBar1.Position = 0;
  Repaint();
  // The bar follows the pages as they go to the printer.
  k.haladas = [this](size_t kesz, size_t osszes) {
    ProgressBar1.Max = static_cast<int>(std::min<size_t>(osszes, INT32_MAX));
    ProgressBar1.Position = static_cast<int>(std::min<size_t>(kesz, INT32_MAX));
    Repaint();
  };
  n->FajlNyomtatas(NyomtatFajlNev(), Reteg(), k);
  ProgressBar1.Max = 100;
  ProgressBar1.Position = 100;
  Repaint();
  ui::ShowMessage("Nyomtatás kész");
}

void TNyomt::DOSnyomtGombClick() { ui::Ablak<TDOSnyForm>().ShowModal(); }

void TNyomt::FilebaNyomtatGombClick() {
  std::string cel = MentesAlapCel();
  if (!ui::InputQuery("Nyomtatás mentése file-ba", "Hova:", cel)) return;
  NyomtatasVege();
  // The operator is told when the target cannot be written, instead of a silent nothing.
  if (!SzovegkentMentes(NyomtatFajlNev(), cel)) {
    ui::ShowMessage("A mentés nem sikerült, a fájl nem írható: " + cel);
    return;
  }
  ui::ShowMessage("A mentés megtörtént.");
}

void TNyomt::BezarasGombClick() { Close(); }
