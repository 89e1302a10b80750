#include "core/print/NyomtatasFestes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/print/NyomtElonezet.h"

namespace nyomt {

namespace {
Nyomtato* gNyomtato = nullptr;

// Lines of one box-drawing cell between its edge midpoints and its centre.
void DobozCella(ui::Canvas& c, char kod, int x, int y, int w, int h) {
  const int cx = x + w / 2, cy = y + h / 2;
  switch (kod) {
    case 20: c.Line(cx, y, cx, y + h); break;
    case 21: c.Line(cx, y, cx, y + h); c.Line(x, cy, cx, cy); break;
    case 22: c.Line(x, cy, cx, cy); c.Line(cx, cy, cx, y + h); break;
    case 23: c.Line(cx, y, cx, cy); c.Line(cx, cy, x + w, cy); break;
    case 24: c.Line(cx, y, cx, cy); c.Line(x, cy, x + w, cy); break;
    case 25: c.Line(cx, cy, cx, y + h); c.Line(x, cy, x + w, cy); break;
    case 26: c.Line(cx, y, cx, y + h); c.Line(cx, cy, x + w, cy); break;
    case 27: c.Line(x, cy, x + w, cy); break;
    case 28: c.Line(cx, y, cx, y + h); c.Line(x, cy, x + w, cy); break;
    case 29: c.Line(x, cy, cx, cy); c.Line(cx, cy, cx, y); break;
    case 30: c.Line(cx, y + h, cx, cy); c.Line(cx, cy, x + w, cy); break;
  }
}

// The font of the run being drawn and its cell. The canvas is told of a new font only when the
// style changes, and each style is measured once per page.
class Betuk {
 public:
  Betuk(ui::Canvas& c, double zoom) : c_(c), zoom_(zoom) {}
  void Valt(int meret, bool felkover) {
    if (meret == meret_ && felkover == felkover_) return;
    meret_ = meret;
    felkover_ = felkover;
    c_.SetFont(NyomtatasiBetu(NagyitottMeret(meret, zoom_), felkover));
    for (const Cella& m : cellak_)
      if (m.meret == meret && m.felkover == felkover) {
        w = m.w;
        h = m.h;
        return;
      }
    w = c_.TextWidth("W");
    h = c_.TextHeight("W");
    cellak_.push_back({meret, felkover, w, h});
  }
  int w = 0, h = 0;

 private:
  struct Cella {
    int meret;
    bool felkover;
    int w, h;
  };
  ui::Canvas& c_;
  double zoom_;
  int meret_ = -1;
  bool felkover_ = false;
  std::vector<Cella> cellak_;
};

// How many cells of a run starting at x still touch the canvas.
size_t LathatoCellak(size_t hossz, int x, int w, int szel) {
  if (x >= szel) return 0;
  if (w <= 0) return hossz;
  const size_t fer = static_cast<size_t>((szel - x + w - 1) / w);
  return fer < hossz ? fer : hossz;
}

// How far down the page's text reaches from its top at `zoom`, measured the way `OldalFestes`
// advances its lines.
int OldalMagassag(ui::Canvas& c, const Oldal& oldal, double zoom) {
  Betuk b(c, zoom);
  int y = 0, also = 0;
  for (const Elem& e : oldal.elemek) {
    b.Valt(e.meret, e.felkover);
    if (e.fajta == ElemFajta::UjSor) y += b.h + 4;
    else if (e.fajta != ElemFajta::KocsiVissza && !e.szoveg.empty() && y + b.h > also) also = y + b.h;
  }
  return also;
}

// The size the job prints at: its own, unless a page is taller than the paper (a long report in
// landscape); then every page a step smaller until the tallest fits, so no line is lost off the
// bottom and the pages keep one look.
void NagyitasIgazitas(ui::Canvas& c, const Oldal& o, int hely, double& zoom) {
  constexpr double kLegkisebb = 40, kLepes = 5;
  while (zoom > kLegkisebb && OldalMagassag(c, o, zoom) > hely) zoom -= kLepes;
}

// Whether the page surely fits `hely` at full size by its styles alone: its line ends' advance plus
// its tallest character is as low as its text can reach.
bool BiztosanFer(ui::Canvas& c, const OldalStilusai& s, int hely) {
  Betuk b(c, 100);
  int64_t y = 0;
  for (const auto& [st, db] : s.sorvegek) {
    b.Valt(st.meret, st.felkover);
    y += static_cast<int64_t>(db) * (b.h + 4);
  }
  int legmagasabb = 0;
  for (const Stilus& st : s.betuk) {
    b.Valt(st.meret, st.felkover);
    legmagasabb = std::max(legmagasabb, b.h);
  }
  return (s.betuk.empty() ? 0 : y + legmagasabb) <= hely;
}

double NyomtatasiNagyitas(ui::Canvas& c, const std::vector<const Oldal*>& lapok, int hely) {
  double zoom = 100;
  for (const Oldal* o : lapok) NagyitasIgazitas(c, *o, hely, zoom);
  return zoom;
}

// Where the pages go on the printer's canvas: the margins count in whole device pixels per
// millimetre of the printable area.
void Margok(ui::Printer& nyomtato, ui::Canvas& c, const Kimenet& k, int& x0, int& y0) {
  const int dpi = nyomtato.Resolution();
  const int mmSzel = dpi > 0 ? static_cast<int>(std::nearbyint(c.Width() * 25.4 / dpi)) : 0;
  const int mmMag = dpi > 0 ? static_cast<int>(std::nearbyint(c.Height() * 25.4 / dpi)) : 0;
  x0 = mmSzel > 0 ? c.Width() / mmSzel * k.balMargo : 0;
  y0 = mmMag > 0 ? c.Height() / mmMag * k.fentMargo : 0;
}

// The window layer's printer as the preview's printer.
class AblakNyomtato : public Nyomtato {
 public:
  bool Valasztas(bool fekvo) override {
    ui::Printer* p = ui::CurrentPrinter();
    return p && p->Setup(fekvo);
  }
  void Nyomtatas(const std::vector<Oldal>& oldalak, const Kimenet& k) override {
    ui::Printer* p = ui::CurrentPrinter();
    if (!p || !Kikuldes(*p, oldalak, k))
      throw std::runtime_error("Nyomtatási hiba: a nyomtató nem fogadta a nyomtatást.");
  }
  void FajlNyomtatas(const std::string& path, const Meretek& m, const Kimenet& k) override {
    ui::Printer* p = ui::CurrentPrinter();
    if (!p || !FajlKikuldes(*p, path, m, k))
      throw std::runtime_error("Nyomtatási hiba: a nyomtató nem fogadta a nyomtatást.");
  }
};

}  // namespace

ui::Font NyomtatasiBetu(int pont, bool felkover) {
  ui::Font f;
  f.FixedPitch = true;
  f.Bold = felkover;
  f.Size = pont > 0 ? pont : 1;
  f.Color = 0x000000;
  return f;
}

void OldalFestes(ui::Canvas& c, const Oldal& oldal, int x0, int y0, double zoom, int cellaPlusz) {
  int x = x0, y = y0;
  const int szel = c.Width(), mag = c.Height();
  c.SetPen(0x000000, 1);
  c.SetBrush(-1);
  Betuk b(c, zoom);
  for (const Elem& e : oldal.elemek) {
    b.Valt(e.meret, e.felkover);
    switch (e.fajta) {
      case ElemFajta::KocsiVissza:
        x = x0;
        break;
      case ElemFajta::UjSor:
        x = x0;
        y += b.h + 4;
        break;
      case ElemFajta::Doboz: {
        const size_t n = y < mag ? LathatoCellak(e.szoveg.size(), x, b.w, szel) : 0;
        for (size_t i = 0; i < n; ++i) {
          DobozCella(c, e.szoveg[i], x, y, b.w, b.h + cellaPlusz);
          x += b.w;
        }
        if (n < e.szoveg.size()) x = szel;
        break;
      }
      case ElemFajta::Szoveg: {
        // The whole visible part of the run at once; the canvas keeps a fixed-pitch font on
        // whole pixels per character, so text and box cells stay on one grid.
        const size_t n = y < mag ? LathatoCellak(e.szoveg.size(), x, b.w, szel) : 0;
        if (n == 0) {
          x = szel;
          break;
        }
        // Only a run cut at the edge is copied: a page has a hundred runs, a job thousands of pages.
        if (n < e.szoveg.size()) {
          c.TextOut(x, y, e.szoveg.substr(0, n));
          x = szel;
          break;
        }
        c.TextOut(x, y, e.szoveg);
        x += c.TextWidth(e.szoveg);
        break;
      }
    }
  }
}

std::vector<const Oldal*> NyomtatandoOldalak(const std::vector<Oldal>& oldalak, const Kimenet& k) {
  std::vector<const Oldal*> ki;
  if (k.egyOldal) {
    const size_t i = static_cast<size_t>(k.oldal < 1 ? 1 : k.oldal) - 1;
    if (i < oldalak.size()) ki.push_back(&oldalak[i]);
    return ki;
  }
  for (const Oldal& o : oldalak) ki.push_back(&o);
  return ki;
}

bool Kikuldes(ui::Printer& nyomtato, const std::vector<Oldal>& oldalak, const Kimenet& k) {
  ui::Canvas* c = nyomtato.BeginFixedPitchJob("Salvix - nyomtatási eredmény", k.fekvo);
  if (!c) return false;
  int x0 = 0, y0 = 0;
  Margok(nyomtato, *c, k, x0, y0);
  bool jo = true;
  const std::vector<const Oldal*> lapok = NyomtatandoOldalak(oldalak, k);
  const double zoom = NyomtatasiNagyitas(*c, lapok, c->Height() - y0);
  for (size_t i = 0; i < lapok.size(); ++i) {
    if (i > 0 && !(jo = nyomtato.NewPage())) break;
    OldalFestes(*c, *lapok[i], x0, y0, zoom, 0);
    if (k.haladas) k.haladas(i + 1, lapok.size());
  }
  return nyomtato.EndJob() && jo;
}

bool FajlKikuldes(ui::Printer& nyomtato, const std::string& path, const Meretek& m, const Kimenet& k) {
  bool lapdobas = false;
  std::vector<OldalStilusai> stilusok;
  const std::vector<OldalKezdet> index = FajlOldalIndex(path, m, lapdobas, {}, size_t{1} << 22, &stilusok);
  const size_t egy = static_cast<size_t>(k.oldal < 1 ? 1 : k.oldal) - 1;
  auto nyomtatando = [&](size_t i) { return !k.egyOldal || i == egy; };
  const size_t db = k.egyOldal ? (egy < index.size() ? 1 : 0) : index.size();
  ui::Canvas* c = nyomtato.BeginFixedPitchJob("Salvix - nyomtatási eredmény", k.fekvo);
  if (!c) return false;
  int x0 = 0, y0 = 0;
  Margok(nyomtato, *c, k, x0, y0);
  // The job prints at the size its tallest page fits. Pages whose styles show they fit at full
  // size (a payslip run's every page) need no second reading; otherwise every page is laid out
  // once for the size before it is painted.
  double zoom = 100;
  bool mindFer = stilusok.size() == index.size();
  for (size_t i = 0; i < index.size() && mindFer; ++i)
    if (nyomtatando(i)) mindFer = BiztosanFer(*c, stilusok[i], c->Height() - y0);
  if (!mindFer)
    OldalankentOlvasas(path, index, m, [&](size_t i, const Oldal& o) {
      if (nyomtatando(i)) NagyitasIgazitas(*c, o, c->Height() - y0, zoom);
      return !k.egyOldal || i < egy;
    });
  bool jo = true;
  size_t kesz = 0;
  OldalankentOlvasas(path, index, m, [&](size_t i, const Oldal& o) {
    if (!nyomtatando(i)) return true;
    if (kesz > 0 && !(jo = nyomtato.NewPage())) return false;
    OldalFestes(*c, o, x0, y0, zoom, 0);
    ++kesz;
    if (k.haladas) k.haladas(kesz, db);
    return !k.egyOldal;
  });
  return nyomtato.EndJob() && jo;
}

void Nyomtato::FajlNyomtatas(const std::string& path, const Meretek& m, const Kimenet& k) {
  Nyomtatas(FajlOlvasas(path, m), k);
}

void NyomtatoBeallitas(Nyomtato* nyomtato) { gNyomtato = nyomtato; }

Nyomtato* AktualisNyomtato() {
  static AblakNyomtato ablak;
  if (gNyomtato) return gNyomtato;
  return ui::CurrentPrinter() ? &ablak : nullptr;
}

}  // namespace nyomt
