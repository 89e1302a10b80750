#pragma once
// What each item of the main menu does, kept apart from the tree (app/Fomenu.cpp): one table of
// handlers, filled by top-level menu.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/FomenuCelok.h"

// The name of a target a handler needs, from its typed constant.
struct CelNev {
  std::string nev;
  template <class O>
  CelNev(MenuCel<O> c) : nev(c.nev) {}  // NOLINT: implicit, so a handler lists its targets as they are
};

struct Muvelet {
  std::vector<CelNev> celok;           // targets the handler needs
  std::function<void()> fut;
  std::function<bool()> elerheto;      // further condition of being built, when there is one
};

using Kezelotabla = std::map<std::string, Muvelet>;

// Every handler of the menu, by its name ("Brszmfejts1Click").
const Kezelotabla& FomenuKezelotabla();
