#pragma once
// A window: caption, controls, layout, modal showing and the events of its life. Every window
// of the program is a class derived from ui::Form with its controls as members and its event
// handlers as methods, and exists once for the whole run:
//
//   class TFooForm : public ui::Form {
//    public:
//     TFooForm();
//     bool ok = false;                                     // results through public fields
//     ui::Edit ENev{*this, "ENev"};
//     ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
//     void RogzitesGombClick();
//   };
//   TFooForm::TFooForm() : ui::Form("TFooForm") {
//     Caption = "Valami";
//     RogzitesGomb.OnClick = On(&TFooForm::RogzitesGombClick);
//     Layout().Fields().Field("Név:", ENev);
//     Layout().Buttons().Add(RogzitesGomb);
//   }
//   ...  auto& f = ui::Ablak<TFooForm>(); f.ShowModal(); if (f.ok) ...
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/Controls.h"
#include "ui/Layout.h"

namespace ui {

enum ModalResults : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7
};

class Form {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& Name() const { return name_; }
  std::string Caption;
  int Width = 0;              // preferred client size in pixels; 0 lets the layout decide
  int Height = 0;
  bool Sizeable = true;
  bool CloseBox = true;       // false: no close box on the title bar; the window's own buttons close it
  bool KeyPreview = false;    // the window's key events run before the focused control's
  int ModalResult = mrNone;   // a non-zero value set by a handler closes a modal window
  MainMenu* Menu = nullptr;
  // OnActivate runs again whenever the window becomes the active one once more (the main
  // window repeats its start-up that way); otherwise it runs once per showing.
  bool ActivateEachTime = false;

  // Asked, as things stand at that moment, before each writing act of the window (see
  // Control::Irhat), whoever the control: false refuses the act, which then runs nothing and
  // changes no control. The function tells and logs its own refusal. None at all: refused.
  std::function<bool()> IrasEngedely;
  // What this showing's writing acts ask: what the window was opened under (the window it was
  // opened over, in whose name it then works, or the menu item that opened it; see
  // NyitoEngedely), then the window's own IrasEngedely. The first refusal ends the asking.
  // A window whose own permission is ui::SajatJoguAblak passes nothing on: a window opened over
  // it has only its opener's permission and its own, and with neither it writes nothing.
  std::function<bool()> ErvenyesIrasEngedely() const;

  std::function<void()> OnShow, OnActivate, OnClose;
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void(int& key, Shift shift)> OnKeyDown;
  std::function<void(char& key)> OnKeyPress;

  // Shows the window and returns when it closes, with its ModalResult. A window whose opening
  // (OnShow, OnActivate) ended in an error is not shown: it would show and store what it held
  // from its last showing; the caller gets mrCancel.
  int ShowModal();
  // Shows the window without waiting (progress windows); Close or Hide ends it.
  void Show();
  void Hide();
  // Asks OnCloseQuery, runs OnClose and ends the showing (ModalResult mrCancel when unset).
  void Close();
  bool Showing() const { return showing_; }
  bool Modal() const { return modal_; }
  // Brings the screen in line with the controls during a long run (progress windows).
  void Repaint();

  ui::Layout& Layout() { return *layout_; }
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;
  Control* ActiveControl() const { return active_; }
  // Focus order: the order the controls were declared in.
  Control* NextControl(Control* from, bool forward) const;
  void SelectNext(Control* from, bool forward);
  // Data sheets: Enter moves the focus to the next control (Shift+Enter to the previous one)
  // unless a drop-down list is open; true, with the key taken, when it moved.
  bool EnterToNext(int& key, Shift shift);

  // Runs one handler through ui::Dispatch, then closes the window when the handler set
  // ModalResult and brings the screen in line. Every event goes through here.
  bool Fire(const std::function<void()>& handler);

  // A handler member function as an event: `Gomb.OnClick = On(&TFooForm::GombClick);`
  template <class F, class R, class... A>
  std::function<R(A...)> On(R (F::*m)(A...)) {
    F* self = static_cast<F*>(this);
    return [self, m](A... a) { return (self->*m)(std::forward<A>(a)...); };
  }

 private:
  friend class Control;
  friend bool SetFocusTo(Form& f, Control* c);
  void Register(Control* c) { controls_.push_back(c); }
  void CloseModalIfAsked();
  bool Megnyitas();
  void KodlaponKivulTorles();
  std::string name_;
  std::unique_ptr<ui::Layout> layout_;
  std::vector<Control*> controls_;
  Control* active_ = nullptr;
  Control* halasztottMezo_ = nullptr;   // the field left for a leaving button, its leave put off
  bool showing_ = false;
  bool modal_ = false;
  int fireDepth_ = 0;
  std::function<bool()> orokoltEngedely_;
};

// The write permission of what a menu item opens, set by the one who runs the item: while it
// stands, every window shown over the window the item was chosen in asks `engedely`, as things
// stand at that moment, before each of its writing acts, and so do the windows opened over
// those; a window's own IrasEngedely is asked after it. No window has to declare it. Any other
// way into a window (the start-up, a window opening one of another function) names the rights
// of the function so, or the window's class declares them as its own IrasEngedely.
class NyitoEngedely {
 public:
  explicit NyitoEngedely(std::function<bool()> engedely);
  ~NyitoEngedely();
  NyitoEngedely(const NyitoEngedely&) = delete;
  NyitoEngedely& operator=(const NyitoEngedely&) = delete;
};

// Moves the focus (OnExit of the old control, OnEnter of the new); nullptr takes it away. False,
// with the focus left where it was and the message shown, when the field being left refuses
// its text (ExitRefusal).
bool SetFocusTo(Form& f, Control* c);

// What shows the windows. The headless backend runs the scripts tests registered; the Qt
// backend (ui/qt) builds a dialog per window.
class FormBackend {
 public:
  virtual ~FormBackend() = default;
  // Called with the window already showing and activated; returns when it is no longer showing.
  virtual void RunModal(Form& f) = 0;
  virtual void Show(Form& f) = 0;
  virtual void Closed(Form& f) = 0;          // the window stopped showing
  virtual void Sync(Form& f) = 0;            // controls changed: update the screen
  // A long run asks for the screen now (progress windows): update and let it paint.
  virtual void Repaint(Form& f) { Sync(f); }
  virtual void Destroyed(Form& f) = 0;       // the window object goes away
};
// nullptr restores the headless backend.
void SetFormBackend(FormBackend* backend);
FormBackend& CurrentFormBackend();

// The window and control whose event runs now ("TPELTA.HozzaadasGomb"; the window alone while
// it opens); the error handler tells by it where an error happened. Empty outside events.
const std::string& EsemenyHelye();

// Whether a writing act of `c` may run now: its window's IrasEngedely, asked when the control's
// event writes (`alapbanIr`: what the event does when the control is left at Iras::Alap). The
// input functions ask it; a window's own code that works a control on the person's behalf asks
// it too.
bool IrasSzabad(Control& c, bool alapbanIr = true);
// The permission of the window acting now (the topmost one shown), asked again as things stand:
// a writing act that put a question to the person asks it once more before it writes on the
// answer, since the right may have been taken while the question stood open. True when nothing
// is to be asked; a refusal tells and logs itself.
bool IrasEngedelyMost();
// Asked by the question functions on an answer that lets the act go on: the permission of the
// window acting now, unless the act running only reads; a refusal throws MuveletElutasitva.
void ValaszEngedelye();
// Whether a button of this caption only leaves its window, whatever its handler does to close it:
// such a push is never a writing act (a button that stores as it leaves says so: "Rögzít, kilép").
bool KilepoFelirat(const std::string& caption);

// Windows shown at the moment, oldest first.
const std::vector<Form*>& ShowingForms();

// The one instance of a window class, created on first use and kept for the whole run.
Form& AblakPeldany(std::type_index type, const std::function<std::unique_ptr<Form>()>& create);
template <class T>
T& Ablak() {
  return static_cast<T&>(AblakPeldany(typeid(T), [] { return std::unique_ptr<Form>(new T()); }));
}
// Drops every window instance (tests start with fresh windows).
void AblakokTorlese();

// User input as the backends deliver it. Each function runs the events a person's action causes,
// in the classic order, through Form::Fire.
namespace input {
// Key press on a control: the window's and the control's OnKeyDown, then Enter/Esc on the
// default/cancel button, then OnKeyPress for keys that make a character. Returns what is left
// for the control's own processing: the key code (0 when a handler or a button took it) and
// the character (0 when taken).
struct KeyLeft {
  int key = 0;
  char ch = 0;
};
KeyLeft Key(Control& c, int vk, Shift shift, char ch);
void Click(Control& c);      // buttons, check boxes, radio buttons, menu items, list lines
void DblClick(Control& c);
void Popup(Control& c, int item);  // an item of the control's pop-up menu
void Changed(Control& c);    // after the user changed a control's value
// The user moved the focus here; false when the field left refused it (the focus stays there).
bool Focus(Control& c);
// The window became the active one again (the person came back to it): OnActivate of a window
// that asks for it at every activation.
void Activate(Form& f);
void SelectItem(Control& c, int index);  // list box, combo box, radio group: choose a line
// String grid: the user moved to a cell (asks OnSelectCell first). False when refused.
bool SelectCell(StringGrid& g, int col, int row);
}  // namespace input

}  // namespace ui
