#pragma once
// The main menu: its tree, what each item does, and which items are enabled.
//
// The tree is plain data (FomenuFa). Each item's handler, named as in the main window
// ("Brszmfejts1Click"), runs the item's own steps (questions, checks, the service access code,
// the year gate, presets) and reaches the windows and reports of the other subsystems through
// typed targets (cel::TBSZform, cel::TNyomtatasok_HaviStat, ...; app/FomenuCelok.h). A target
// nobody connected leaves every item that needs it visible but disabled, so nothing in the menu
// pretends to work. A subsystem that builds its window connects it with one line at start-up,
// in its own file of the wiring (app/FomenuBekotes*.cpp):
//
//   MenuCelBekotes(cel::TBSZform, [](Nincs&) { return ui::Ablak<TBSZform>().ShowModal() == ui::mrOk; });
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/FomenuCelok.h"

// By name, whatever the options are: the std::any holds the target's options struct. For the
// typed calls below and for tests that stand in for every target at once.
using AltalanosCel = std::function<bool(std::any& opciok)>;
void MenuCelBekotesAltalanos(const std::string& cel, AltalanosCel f);
bool MenuCelHivasAltalanos(const std::string& cel, std::any& opciok);
void MenuCelBontas(const std::string& cel);
bool MenuCelKesz(const std::string& cel);

// A target returns true when it was confirmed (a dialog closed with OK, a chooser's `ok`);
// windows and reports without a result return true. The targets and their options are in
// app/FomenuCelok.h.
template <class O>
void MenuCelBekotes(MenuCel<O> cel, std::type_identity_t<std::function<bool(O&)>> f) {
  MenuCelBekotesAltalanos(cel.nev, [f = std::move(f)](std::any& o) { return f(std::any_cast<O&>(o)); });
}
// Calls a connected target with `o`, which holds afterwards what the target gave back. Throws
// std::logic_error for a target that is not connected (its items are disabled, so this is a
// programming error).
template <class O>
bool MenuCelHivas(MenuCel<O> cel, O& o) {
  std::any a = o;
  const bool r = MenuCelHivasAltalanos(cel.nev, a);
  o = std::any_cast<O&>(a);
  return r;
}
template <class O>
bool MenuCelHivas(MenuCel<O> cel, O&& o = O{}) {
  O masolat = std::move(o);
  return MenuCelHivas(cel, masolat);
}
template <class O>
bool MenuCelKesz(MenuCel<O> cel) {
  return MenuCelKesz(std::string(cel.nev));
}

// Rights of items outside the rights table (see core/company/Kezelok.h for the other two markers).
inline constexpr int kJogNelkul = -3;   // not guarded by a right

struct FomenuPont {
  std::string nev;       // the item's name in the window
  std::string felirat;   // caption; '&' marks the accelerator, "-" is a separator line
  std::string kezelo;    // handler; empty for separators, submenus and items without action
  int jog = kJogNelkul;  // the right that enables it (and with it its whole submenu)
  std::vector<FomenuPont> pontok;
};
// The whole menu, top menus first to last.
const std::vector<FomenuPont>& FomenuFa();
// The item of that name anywhere in the tree; nullptr when there is none.
const FomenuPont* FomenuPontKereses(const std::string& nev);

// Every handler the tree names.
std::vector<std::string> FomenuKezelok();
// The targets a handler needs.
std::vector<std::string> FomenuKezeloCeljai(const std::string& kezelo);
// True when the handler's own steps are built and every target it needs is connected.
bool FomenuKezeloKesz(const std::string& kezelo);
// Runs a handler (the click of its item). What it opens writes under the item's rights: the
// rights on its way and the access to the company, asked as they stand at each writing act.
void FomenuKezeloFuttatas(const std::string& kezelo);
// The item's rights as they stand now (the rights on its way and the access to the company), a
// refusal told and logged: what its click asks, and what a window doing the item's work asks
// however it was opened (the start-up, another window).
bool FomenuPontJoga(const std::string& kezelo);
// The rights on the way to the item with handler `kezelo`, outermost first (kJogNelkul where
// a menu on the way has none).
std::vector<int> FomenuJogokUtja(const std::string& kezelo);
// Whether the item stays open to an operator who may no longer enter the company (it leads out
// of the company or touches none of its data).
bool FomenuCegNelkulIs(const std::string& kezelo);

// Whether an item can be chosen, without its submenu's parents: built (or without action) and,
// when it is guarded, allowed to the logged-in operator in the current company. `jogos` is the
// rights decision for the item's right.
bool FomenuPontElerheto(const FomenuPont& p, bool jogos);
