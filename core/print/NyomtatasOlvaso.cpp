#include "core/print/NyomtatasOlvaso.h"

#include "core/text/QFuggvenyekUnit.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"

namespace nyomt {

namespace {

constexpr char kLapdobas = 12;
constexpr std::string_view kMeretEszkoz = "FONTSIZE=";
// Until a small-print byte has remembered a size, leaving small print goes back to this.
constexpr int kEmlekezettAlap = 11;

// The size of a font-size escape: the body after "FONTSIZE=", cleaned the way typed numbers
// are, read as a whole number; 0 when it is not one.
int EszkozMeret(std::string_view s) {
  const std::string tiszta = SzamTisztit(std::string(s));
  int64_t meret = 0;
  ReadWholeNumber(tiszta, 0, 9999, meret);
  return static_cast<int>(meret);
}

class Olvaso {
 public:
  explicit Olvaso(const Meretek& m) : m_(m), meret_(m.normal) { oldalak_.emplace_back(); }

  std::vector<Oldal> Futtat(std::string_view b) {
    for (size_t i = 0; i < b.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(b[i]);
      switch (c) {
        case 1: felkover_ = true; break;
        case 2: felkover_ = false; break;
        case 3: emlekezett_ = meret_; meret_ = m_.kicsi; break;
        case 4: meret_ = emlekezett_; break;
        case 6: meret_ = m_.kozepes; break;
        case 7: case 9: meret_ = m_.normal; break;
        case 8: meret_ = m_.nagy; break;
        case 10: Uj(ElemFajta::UjSor); break;
        case 13: Uj(ElemFajta::KocsiVissza); break;
        case kLapdobas:
          if (i + 1 < b.size()) oldalak_.emplace_back();
          break;
        case '\\':
          i = Visszaper(b, i);
          break;
        default:
          if (c >= 20 && c <= 30) Hozzafuz(ElemFajta::Doboz, static_cast<char>(c));
          else if (c >= 32) Hozzafuz(ElemFajta::Szoveg, static_cast<char>(c));
          break;
      }
    }
    return std::move(oldalak_);
  }

 private:
  // A backslash at `i`: either a whole font-size escape, which prints nothing, or an ordinary
  // character. Returns the position of the last byte consumed.
  size_t Visszaper(std::string_view b, size_t i) {
    if (i + 1 < b.size() && b[i + 1] == '\\') {
      size_t vege = b.find('\\', i + 2);
      std::string_view torzs = b.substr(i + 2, vege == std::string_view::npos ? std::string_view::npos : vege - i - 2);
      if (torzs.substr(0, kMeretEszkoz.size()) == kMeretEszkoz) {
        // A size that cleans to nothing would make the rest of the printout invisible: the
        // current size stays.
        int n = EszkozMeret(torzs.substr(kMeretEszkoz.size()));
        if (n > 0) meret_ = n;
        return vege == std::string_view::npos ? b.size() : vege;
      }
    }
    Hozzafuz(ElemFajta::Szoveg, '\\');
    return i;
  }

  void Uj(ElemFajta f) {
    Elem e;
    e.fajta = f;
    e.felkover = felkover_;
    e.meret = meret_;
    oldalak_.back().elemek.push_back(std::move(e));
  }

  void Hozzafuz(ElemFajta f, char c) {
    auto& el = oldalak_.back().elemek;
    if (el.empty() || el.back().fajta != f || el.back().felkover != felkover_ || el.back().meret != meret_)
      Uj(f);
    el.back().szoveg += c;
  }

  Meretek m_;
  bool felkover_ = false;
  int meret_;
  int emlekezett_ = kEmlekezettAlap;
  std::vector<Oldal> oldalak_;
};

}  // namespace

Meretek MeretekBeallitasbol(const NYCONFtype& r) {
  // A buffer that was never loaded holds zeros; the defaults are the sizes of a new layout file.
  const Meretek alap;
  auto vagy = [](int v, int a) { return v > 0 ? v : a; };
  return {vagy(r.normalMeret, alap.normal), vagy(r.kozepMeret, alap.kozepes), vagy(r.kisMeret, alap.kicsi),
          vagy(r.nagyMeret, alap.nagy)};
}

std::vector<Oldal> Olvasas(std::string_view bajtok, const Meretek& m) { return Olvaso(m).Futtat(bajtok); }

std::vector<Oldal> FajlOlvasas(const std::string& path, const Meretek& m) {
  return Olvasas(ReadFilePatiently(path), m);
}

int LapdobasokSzama(std::string_view bajtok) {
  int n = 0;
  for (char c : bajtok) n += c == kLapdobas;
  return n;
}

}  // namespace nyomt
