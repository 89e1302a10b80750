#include "platform/PdfIro.h"

#include <hpdf.h>
#include <unistd.h>

#include <cmath>
#include <vector>

#include "platform/Os.h"

namespace platform {

namespace {
// The end of the finished file's bytes is reported as an error too; it is none.
void HibaJelzes(HPDF_STATUS hiba, HPDF_STATUS, void* adat) {
  if (hiba != HPDF_STREAM_EOF) *static_cast<bool*>(adat) = true;
}
}  // namespace

struct PdfIro::Allapot {
  Lap lap;
  std::string cim;
  bool tomorites = true;
  bool hiba = false;
  HPDF_Doc doc = nullptr;
  HPDF_Font betuk[2] = {nullptr, nullptr};
  HPDF_REAL cellaEzred[2] = {0, 0};  // a character's advance in thousandths of the font size
  HPDF_Page lap_ = nullptr;
  int lapok = 0;
  // What the page's drawing state holds, so that each is set only when it changes.
  bool szovegben = false;
  bool vonalban = false;
  int betu = -1;
  HPDF_REAL meret = 0, koz = 0;

  double Skala() const { return 72.0 / lap.dpi; }
  HPDF_REAL X(int x) const { return static_cast<HPDF_REAL>(lap.balPt + x * Skala()); }
  HPDF_REAL Y(int y) const { return static_cast<HPDF_REAL>(lap.magassagPt - lap.fentPt - y * Skala()); }

  void VonalVege() {
    if (vonalban) HPDF_Page_Fill(lap_);
    vonalban = false;
  }
  void SzovegVege() {
    if (szovegben) HPDF_Page_EndText(lap_);
    szovegben = false;
  }
  void LapVege() {
    if (!lap_) return;
    VonalVege();
    SzovegVege();
  }
};

PdfIro::PdfIro(Lap lap, const std::string& cim, bool tomorites) : a_(std::make_unique<Allapot>()) {
  a_->lap = lap;
  a_->cim = cim;
  a_->tomorites = tomorites;
}

PdfIro::~PdfIro() {
  if (a_->doc) HPDF_Free(a_->doc);
}

const char* PdfIro::BetuFajl(bool felkover) {
  // The monospaced face the desktop prints with (fonts-dejavu-core), so the file shows what the
  // preview showed.
  return felkover ? "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
                  : "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
}

bool PdfIro::Kezdes() {
  Allapot& a = *a_;
  a.doc = HPDF_New(HibaJelzes, &a.hiba);
  if (!a.doc) return false;
  if (a.tomorites) HPDF_SetCompressionMode(a.doc, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(a.doc, HPDF_INFO_TITLE, a.cim.c_str());
  HPDF_SetInfoAttr(a.doc, HPDF_INFO_CREATOR, "Salvix");
  for (int i = 0; i < 2; ++i) {
    if (access(BetuFajl(i == 1), R_OK) != 0) return false;
    const char* nev = HPDF_LoadTTFontFromFile(a.doc, BetuFajl(i == 1), HPDF_TRUE);
    if (!nev || a.hiba) return false;
    a.betuk[i] = HPDF_GetFont(a.doc, nev, "CP1250");
    if (!a.betuk[i] || a.hiba) return false;
    a.cellaEzred[i] = static_cast<HPDF_REAL>(HPDF_Font_GetUnicodeWidth(a.betuk[i], 'W'));
  }
  return UjLap();
}

bool PdfIro::UjLap() {
  Allapot& a = *a_;
  a.LapVege();
  a.lap_ = HPDF_AddPage(a.doc);
  if (!a.lap_) return false;
  ++a.lapok;
  HPDF_Page_SetWidth(a.lap_, static_cast<HPDF_REAL>(a.lap.szelessegPt));
  HPDF_Page_SetHeight(a.lap_, static_cast<HPDF_REAL>(a.lap.magassagPt));
  a.betu = -1;
  a.meret = a.koz = 0;
  return !a.hiba;
}

int PdfIro::Lapok() const { return a_->lapok; }

void PdfIro::Szoveg(int x, int alapvonal, const std::string& szoveg, bool felkover, double betuPx, double elorePx) {
  Allapot& a = *a_;
  if (!a.lap_ || szoveg.empty()) return;
  a.VonalVege();
  if (!a.szovegben) {
    HPDF_Page_BeginText(a.lap_);
    a.szovegben = true;
  }
  const int b = felkover ? 1 : 0;
  const auto meret = static_cast<HPDF_REAL>(betuPx * a.Skala());
  if (b != a.betu || meret != a.meret) {
    HPDF_Page_SetFontAndSize(a.lap_, a.betuk[b], meret);
    a.betu = b;
    a.meret = meret;
  }
  // Every character advances by what the printer's grid gives it, not by the font's own width.
  const auto koz = static_cast<HPDF_REAL>(elorePx * a.Skala() - a.cellaEzred[b] * meret / 1000);
  if (koz != a.koz) {
    HPDF_Page_SetCharSpace(a.lap_, koz);
    a.koz = koz;
  }
  HPDF_Page_TextOut(a.lap_, a.X(x), a.Y(alapvonal), szoveg.c_str());
}

void PdfIro::Vonal(int x1, int y1, int x2, int y2, int vastagsagPx) {
  Allapot& a = *a_;
  if (!a.lap_) return;
  a.SzovegVege();
  // A line is filled as the desktop's painter writes it into its PDF files: the pen's outline,
  // reaching half the pen beyond both ends; a one-pixel pen is the hairline of a tenth of a
  // device pixel, which every viewer shows as its thinnest line. The lines of a page are filled
  // together.
  const double fel = (vastagsagPx > 1 ? vastagsagPx : 0.1) / 2;
  const double dx = x2 - x1, dy = y2 - y1, hossz = std::hypot(dx, dy);
  const double ex = hossz > 0 ? dx / hossz * fel : fel, ey = hossz > 0 ? dy / hossz * fel : 0;
  auto pont = [&](double x, double y, bool elso) {
    const auto px = static_cast<HPDF_REAL>(a.lap.balPt + x * a.Skala());
    const auto py = static_cast<HPDF_REAL>(a.lap.magassagPt - a.lap.fentPt - y * a.Skala());
    if (elso) HPDF_Page_MoveTo(a.lap_, px, py);
    else HPDF_Page_LineTo(a.lap_, px, py);
  };
  pont(x1 - ex - ey, y1 - ey + ex, true);
  pont(x2 + ex - ey, y2 + ey + ex, false);
  pont(x2 + ex + ey, y2 + ey - ex, false);
  pont(x1 - ex + ey, y1 - ey - ex, false);
  HPDF_Page_ClosePath(a.lap_);
  a.vonalban = true;
}

void PdfIro::Kitoltes(int x1, int y1, int x2, int y2, int szin) {
  Allapot& a = *a_;
  if (!a.lap_) return;
  a.SzovegVege();
  a.VonalVege();
  HPDF_Page_GSave(a.lap_);
  HPDF_Page_SetRGBFill(a.lap_, ((szin >> 16) & 0xFF) / 255.0f, ((szin >> 8) & 0xFF) / 255.0f, (szin & 0xFF) / 255.0f);
  HPDF_Page_Rectangle(a.lap_, a.X(x1), a.Y(y2), static_cast<HPDF_REAL>((x2 - x1) * a.Skala()),
                      static_cast<HPDF_REAL>((y2 - y1) * a.Skala()));
  HPDF_Page_Fill(a.lap_);
  HPDF_Page_GRestore(a.lap_);
}

void PdfIro::Keret(int x1, int y1, int x2, int y2, int vastagsagPx) {
  Vonal(x1, y1, x2, y1, vastagsagPx);
  Vonal(x2, y1, x2, y2, vastagsagPx);
  Vonal(x2, y2, x1, y2, vastagsagPx);
  Vonal(x1, y2, x1, y1, vastagsagPx);
}

bool PdfIro::Mentes(const std::string& ut) {
  Allapot& a = *a_;
  if (!a.doc || a.hiba) return false;
  a.LapVege();
  if (HPDF_SaveToStream(a.doc) != HPDF_OK || a.hiba) return false;
  int fd = -1;
  if (os::Create(ut, fd) != 0) return false;
  std::vector<HPDF_BYTE> b(1 << 16);
  bool jo = true;
  for (;;) {
    HPDF_UINT32 db = static_cast<HPDF_UINT32>(b.size());
    const HPDF_STATUS s = HPDF_ReadFromStream(a.doc, b.data(), &db);
    size_t ki = 0;
    if (db > 0 && (os::Write(fd, b.data(), db, ki) != 0 || ki != db)) jo = false;
    if (!jo || s == HPDF_STREAM_EOF) break;
    if (s != HPDF_OK) {
      jo = false;
      break;
    }
  }
  // A full disk may only show when the file is closed.
  if (os::Close(fd) != 0) jo = false;
  return jo && !a.hiba;
}

}  // namespace platform
