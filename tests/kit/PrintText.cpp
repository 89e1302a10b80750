#include "kit/PrintText.h"

#include "core/print/TNyomt.h"
#include "kit/TestEnv.h"
#include "ui/Headless.h"

namespace kit {

namespace {
char Cella(char b) {
  if (b == 20) return '|';
  if (b == 27) return '-';
  return '+';
}
}  // namespace

std::string PrintText(std::string_view bytes, const nyomt::Meretek& sizes) {
  std::string out;
  bool felkover = false;
  int meret = sizes.normal;
  bool elso = true;
  for (const auto& oldal : nyomt::Olvasas(bytes, sizes)) {
    if (!elso) {
      if (felkover) out += "</b>";
      felkover = false;
      if (!out.empty() && out.back() != '\n') out += '\n';
      out += "<FF>\n";
    }
    elso = false;
    for (const auto& e : oldal.elemek) {
      switch (e.fajta) {
        case nyomt::ElemFajta::KocsiVissza:
          break;
        case nyomt::ElemFajta::UjSor:
          if (felkover) out += "</b>";
          felkover = false;
          out += '\n';
          break;
        case nyomt::ElemFajta::Szoveg:
        case nyomt::ElemFajta::Doboz:
          if (e.felkover != felkover) out += e.felkover ? "<b>" : "</b>";
          felkover = e.felkover;
          if (e.meret != meret) out += "<" + std::to_string(e.meret) + "pt>";
          meret = e.meret;
          if (e.fajta == nyomt::ElemFajta::Szoveg)
            out += e.szoveg;
          else
            for (char c : e.szoveg) out += Cella(c);
          break;
      }
    }
  }
  if (felkover) out += "</b>";
  return out;
}

void PreviewClosesAtOnce() {
  ui::headless::OnEveryShow<TNyomt>([](TNyomt&) {});
}

std::string PrintFileText(const std::string& path, const nyomt::Meretek& sizes) {
  return PrintText(ReadText(path), sizes);
}

}  // namespace kit
