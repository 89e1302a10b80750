#include "core/print/NyomtatasFestes.h"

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
  c.SetPen(0x000000, 1);
  c.SetBrush(-1);
  for (const Elem& e : oldal.elemek) {
    c.SetFont(NyomtatasiBetu(NagyitottMeret(e.meret, zoom), e.felkover));
    const int w = c.TextWidth("W");
    const int h = c.TextHeight("W");
    switch (e.fajta) {
      case ElemFajta::KocsiVissza:
        x = x0;
        break;
      case ElemFajta::UjSor:
        x = x0;
        y += h + 4;
        break;
      case ElemFajta::Doboz:
        for (char k : e.szoveg) {
          DobozCella(c, k, x, y, w, h + cellaPlusz);
          x += w;
        }
        break;
      case ElemFajta::Szoveg:
        // Character by character on whole pixels, so that text and box cells keep one grid.
        for (char k : e.szoveg) {
          const std::string s(1, k);
          c.TextOut(x, y, s);
          x += c.TextWidth(s);
        }
        break;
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

void NyomtatoBeallitas(Nyomtato* nyomtato) { gNyomtato = nyomtato; }
Nyomtato* AktualisNyomtato() { return gNyomtato; }

}  // namespace nyomt
