#pragma once
// The main menu: its tree, what each item does, and which items are enabled.
//
// The tree is plain data (FomenuFa). Each item's handler, named as in the main window
// ("Brszmfejts1Click"), runs the item's own steps (questions, checks, the service access code,
// the year gate, presets) and reaches the windows and reports of the other subsystems through
// named targets ("TBSZform", "TNyomtatasok.HaviStat", ...). A target nobody connected leaves
// every item that needs it visible but disabled, so nothing in the menu pretends to work.
// A subsystem that builds its window connects it with one line at start-up (app/FomenuBekotes.cpp):
//
//   MenuCelBekotes("TBSZform", [](MenuHivas&) { return ui::Ablak<TBSZform>().ShowModal() == ui::mrOk; });
//
// The comment of each target in Fomenu.cpp says what the menu hands over in MenuHivas and what it
// reads back.
#include <functional>
#include <string>
#include <vector>

// What passes between a menu item and a target. Inputs are set by the item before the call;
// dialogs put what the item reads back into the same fields.
struct MenuHivas {
  int mod = 0;            // in: `mit`, `melyik`, `honap`, copies, ...; out: a chosen list index
  std::string szoveg;     // in: a form name, caption or preset text; out: a typed text
  std::string szoveg2;    // in/out: a second text (file name, postcode)
  int tol = 0, ig = 0;    // out: from and to list indexes
  bool jelzo = false;     // in: a detail flag or a control switched for this call
};
// A target returns true when it was confirmed (a dialog closed with OK, a chooser's `ok`);
// windows and reports without a result return true.
using MenuCel = std::function<bool(MenuHivas&)>;

void MenuCelBekotes(const std::string& cel, MenuCel f);
void MenuCelBontas(const std::string& cel);
bool MenuCelKesz(const std::string& cel);
// Calls a connected target; throws std::logic_error for one that is not connected (its items are
// disabled, so this is a programming error).
bool MenuCelHivas(const std::string& cel, MenuHivas& h);
bool MenuCelHivas(const std::string& cel);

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
// Runs a handler (the click of its item).
void FomenuKezeloFuttatas(const std::string& kezelo);

// Whether an item can be chosen, without its submenu's parents: built (or without action) and,
// when it is guarded, allowed to the logged-in operator in the current company. `jogos` is the
// rights decision for the item's right.
bool FomenuPontElerheto(const FomenuPont& p, bool jogos);
