#include "core/print/Tablazat.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "core/text/QFuggvenyekUnit.h"

int LathatoHossz(const std::string& s) {
  int n = 0;
  for (char c : s)
    if (static_cast<unsigned char>(c) > 9) ++n;
  return n;
}

std::string CellaKitolt(const std::string& s, int szel) {
  const int l = LathatoHossz(s);
  if (l > szel) return static_cast<int>(s.size()) == l ? s.substr(0, static_cast<size_t>(szel)) : s;
  return s + std::string(static_cast<size_t>(szel - l), ' ');
}

// --- Framed tables ---

namespace {

// Marks with `jel` the places of a rule where the column rules of row `o` meet it.
void Hatarok(const Oszlopok& o, uint8_t jel, std::vector<uint8_t>& helyek) {
  int x = 0;
  for (size_t i = 0; i + 1 < o.size(); ++i) {
    x += o[i];
    if (x >= 0 && x < static_cast<int>(helyek.size())) helyek[static_cast<size_t>(x)] |= jel;
    ++x;
  }
}

// A cell's text padded or cut as CellaKitolt does, added to the line without a copy.
void CellaHozza(std::string& s, const std::string& c, int szel) {
  const int l = LathatoHossz(c);
  if (l > szel) {
    if (static_cast<int>(c.size()) == l)
      s.append(c, 0, static_cast<size_t>(szel));
    else
      s += c;
    return;
  }
  s += c;
  s.append(static_cast<size_t>(szel - l), ' ');
}

int Szelesseg(const Oszlopok& o) {
  int x = static_cast<int>(o.size()) - 1;
  for (int w : o) x += w;
  return x;
}

}  // namespace

Keret::Keret(std::string behuzas, bool nyitott, Iro iro)
    : behuzas_(std::move(behuzas)), nyitott_(nyitott),
      iro_(iro ? std::move(iro) : Iro([](const std::string& s) { NyomtatFile.WriteLn(s); })) {}

std::string Keret::VonalSzoveg(const Oszlopok* felso, const Oszlopok* also) const {
  using namespace doboz;
  const Oszlopok& minta = felso ? *felso : *also;
  const int n = std::max(Szelesseg(minta), 0);
  // 1: a column rule above meets the rule here, 2: one below.
  std::vector<uint8_t> helyek(static_cast<size_t>(n), 0);
  if (felso) Hatarok(*felso, 1, helyek);
  if (also) Hatarok(*also, 2, helyek);
  std::string s;
  s.reserve(behuzas_.size() + static_cast<size_t>(n) + 2);
  s += behuzas_;
  if (!nyitott_) s += felso && also ? kBalT : felso ? kBalAlso : kBalFelso;
  for (uint8_t h : helyek) s += h == 3 ? kKereszt : h == 1 ? kAlsoT : h == 2 ? kFelsoT : kVizszintes;
  if (!nyitott_) s += felso && also ? kJobbT : felso ? kJobbAlso : kJobbFelso;
  return s;
}

std::string Keret::SorSzoveg(const Oszlopok& o, const std::vector<std::string>& cellak) const {
  static const std::string kUres;
  std::string s;
  s.reserve(behuzas_.size() + static_cast<size_t>(std::max(Szelesseg(o), 0)) + 2);
  s += behuzas_;
  if (!nyitott_) s += doboz::kFuggoleges;
  for (size_t i = 0; i < o.size(); ++i) {
    CellaHozza(s, i < cellak.size() ? cellak[i] : kUres, o[i]);
    if (!nyitott_ || i + 1 < o.size()) s += doboz::kFuggoleges;
  }
  return s;
}

// --- Declared columns ---

Ertek Atfog(std::string s, int n, Igazitas ig) {
  Ertek e(std::move(s));
  e.atfog = n;
  e.igazitas = ig;
  return e;
}

namespace {

std::string Igazit(const std::string& s, int szel, Igazitas ig) {
  switch (ig) {
    case Igazitas::Bal: return BalraIgazit(s, szel);
    case Igazitas::BalVag: return BalraIgazitVag(s, szel);
    case Igazitas::Jobb: return JobbraIgazit(s, szel);
    case Igazitas::Kozep: {
      // Blanks go on both sides by pairs; an odd one left over stays off the right.
      std::string r = Kozepre(s, szel);
      if (static_cast<int>(r.size()) > szel && static_cast<int>(s.size()) <= szel) r.resize(static_cast<size_t>(szel));
      return r;
    }
  }
  return s;
}

}  // namespace

std::string SorSzoveg(const std::vector<Oszlop>& oszlopok, const std::vector<Ertek>& ertekek) {
  std::string s;
  size_t k = 0;
  for (const Ertek& e : ertekek) {
    if (k >= oszlopok.size()) break;
    const Oszlop& o = oszlopok[k];
    int szel = o.szel;
    const size_t utolso = std::min(oszlopok.size(), k + static_cast<size_t>(std::max(e.atfog, 1)));
    for (size_t i = k + 1; i < utolso; ++i) szel += static_cast<int>(oszlopok[i].elotte.size()) + oszlopok[i].szel;
    s += o.elotte;
    if (e.osszeg && o.tizedes >= 0) s += SzamFormaz(szel, o.tizedes, e.szam);
    else if (e.osszeg) s += Igazit(AltalanosSzam(e.szam), szel, e.igazitas.value_or(o.igazitas));
    // A row's values are data: a name holding a page break or a font escape prints as typed, and
    // fills its column with the characters it prints.
    else
      s += NyomtathatoIgazitva(e.szoveg, [&](const std::string& t) { return Igazit(t, szel, e.igazitas.value_or(o.igazitas)); });
    k = utolso;
  }
  return s;
}

std::vector<std::string> OsszegSorSzovegek(const std::vector<Oszlop>& oszlopok, const std::vector<Ertek>& ertekek) {
  struct Hely {
    size_t eleje, vege;   // the value's columns on the line, from its separator to its end
    std::string tagolt;   // an amount with its separators
  };
  std::vector<Hely> helyek;
  bool elfer = true;
  size_t k = 0, poz = 0;
  for (const Ertek& e : ertekek) {
    if (k >= oszlopok.size()) break;
    const size_t utolso = std::min(oszlopok.size(), k + static_cast<size_t>(std::max(e.atfog, 1)));
    const size_t eleje = poz;
    int szel = 0;
    for (size_t i = k; i < utolso; ++i) {
      poz += oszlopok[i].elotte.size() + static_cast<size_t>(oszlopok[i].szel);
      szel += static_cast<int>(i == k ? 0 : oszlopok[i].elotte.size()) + oszlopok[i].szel;
    }
    std::string tagolt;
    if (e.osszeg && oszlopok[k].tizedes >= 0) {
      tagolt = SzamTagol(oszlopok[k].tizedes, '\'', e.szam);
      if (static_cast<int>(tagolt.size()) > szel) elfer = false;
    }
    helyek.push_back({eleje, poz, tagolt});
    k = utolso;
  }
  const std::string egy = SorSzoveg(oszlopok, ertekek);
  // A text longer than its column has moved what follows, and a framed table's rules would be
  // broken by a figure reaching over them: those keep their one line.
  bool keretes = false;
  for (size_t i = 1; i < oszlopok.size(); ++i) keretes = keretes || oszlopok[i].elotte.find_first_not_of(' ') != std::string::npos;
  if (elfer || keretes || egy.size() != poz) return {egy};
  // The first line keeps the texts and every other amount, the second the amounts in between.
  std::string sorok[2] = {std::string(poz, ' '), std::string(poz, ' ')};
  size_t vege[2] = {0, 0};
  int hanyadik = 0;
  for (size_t i = 0; i < helyek.size(); ++i) {
    const Hely& h = helyek[i];
    const std::string darab = egy.substr(h.eleje, h.vege - h.eleje);
    if (h.tagolt.empty() && darab.find_first_not_of(' ') == std::string::npos) continue;
    const int sor = h.tagolt.empty() ? 0 : hanyadik++ % 2;
    std::string szoveg = h.tagolt.empty() ? darab : h.tagolt;
    // An amount ends under its column and reaches left no further than the line's last text and
    // a blank; where even that is short it keeps its unseparated form.
    size_t kezd = h.tagolt.empty() ? h.eleje : h.vege - std::min(h.vege, szoveg.size());
    const size_t szabad = vege[sor] == 0 ? 0 : vege[sor] + 1;
    if (!h.tagolt.empty() && (h.vege < szoveg.size() || kezd < szabad)) {
      szoveg = darab;
      kezd = h.eleje;
    }
    sorok[sor].replace(kezd, szoveg.size(), szoveg);
    vege[sor] = kezd + szoveg.find_last_not_of(' ') + 1;
  }
  for (std::string& s : sorok) s.erase(s.find_last_not_of(' ') + 1);
  return {sorok[0], sorok[1]};
}

int SorSzelesseg(const std::vector<Oszlop>& oszlopok) {
  int n = 0;
  for (const Oszlop& o : oszlopok) n += LathatoHossz(o.elotte) + o.szel;
  return n;
}

std::string FejSor(const std::vector<Oszlop>& oszlopok) {
  std::string s;
  for (const Oszlop& o : oszlopok) s += o.elotte + BalraIgazit(o.fej, o.szel);
  return s;
}

Oszlopok KeretCellak(const std::vector<Oszlop>& oszlopok) {
  Oszlopok cellak;
  int szel = 0;
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    const std::string& e = oszlopok[i].elotte;
    const size_t vonal = i == 0 ? std::string::npos : e.find(doboz::kFuggoleges);
    if (vonal == std::string::npos) {
      if (i > 0) szel += static_cast<int>(e.size());
    } else {
      cellak.push_back(szel + static_cast<int>(vonal));
      szel = static_cast<int>(e.size() - vonal - 1);
    }
    szel += oszlopok[i].szel;
  }
  cellak.push_back(szel);
  return cellak;
}

// --- A paged report ---

TablaJelentes::TablaJelentes(TablaLeiras leiras)
    : l_(std::move(leiras)),
      lap_(l_.lapKeret, l_.fejSorok,
           [this](int oldal) {
             if (l_.fejlec) l_.fejlec(*this, oldal);
           },
           [this] {
             if (l_.lablec) l_.lablec(*this);
             std::fill(lap_osszeg_.begin(), lap_osszeg_.end(), 0.0);
           }),
      keret_(l_.oszlopok.empty() ? std::string() : l_.oszlopok.front().elotte, true),
      cellak_(KeretCellak(l_.oszlopok)),
      lap_osszeg_(l_.oszlopok.size(), 0.0),
      csoport_osszeg_(l_.oszlopok.size(), 0.0),
      halmozott_(l_.oszlopok.size(), 0.0) {
  if (l_.fekvo) elforgatas = true;
}

void TablaJelentes::Sor(const std::vector<Ertek>& ertekek) {
  lap_.Line(SorSzoveg(l_.oszlopok, ertekek));
  size_t k = 0;
  for (const Ertek& e : ertekek) {
    if (k >= l_.oszlopok.size()) break;
    if (e.osszeg && l_.oszlopok[k].tizedes >= 0) {
      lap_osszeg_[k] += e.szam;
      csoport_osszeg_[k] += e.szam;
      halmozott_[k] += e.szam;
    }
    k += static_cast<size_t>(std::max(e.atfog, 1));
  }
}

void TablaJelentes::Szoveg(const std::string& s) { lap_.Line(s); }

void TablaJelentes::Csoport(const std::string& kulcs) {
  if (vanCsoport_ && kulcs == csoport_) return;
  if (vanCsoport_ && l_.csoportVege) l_.csoportVege(*this, csoport_, csoport_osszeg_);
  std::fill(csoport_osszeg_.begin(), csoport_osszeg_.end(), 0.0);
  csoport_ = kulcs;
  vanCsoport_ = true;
}

void TablaJelentes::Vege() {
  if (vanCsoport_ && l_.csoportVege) l_.csoportVege(*this, csoport_, csoport_osszeg_);
  vanCsoport_ = false;
  lap_.Finish();
}

std::vector<Ertek> TablaJelentes::OsszegErtekek(const Osszegek& o, const std::string& cimke, int atfog) const {
  std::vector<Ertek> v{Atfog(cimke, atfog)};
  size_t utolso = 0;
  for (size_t i = 0; i < l_.oszlopok.size(); ++i)
    if (l_.oszlopok[i].tizedes >= 0) utolso = i;
  for (size_t i = static_cast<size_t>(atfog); i <= utolso && i < l_.oszlopok.size(); ++i) {
    if (l_.oszlopok[i].tizedes >= 0) v.emplace_back(i < o.size() ? o[i] : 0.0);
    else v.emplace_back("");
  }
  return v;
}
