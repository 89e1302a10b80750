#include "ui/Form.h"
#include "ui/SzovegSzabaly.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "ui/AktusNaplo.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

namespace ui {

FormBackend& HeadlessFormBackend();  // Headless.cpp

namespace {

FormBackend*& CurrentBackend() {
  static FormBackend* b = nullptr;
  return b;
}

std::vector<Form*>& ShowingList() {
  static std::vector<Form*> v;
  return v;
}

// Events raised by events (a handler that sets the focus, a click that clicks) run inside the
// outer one; the screen is brought in line once, when the outermost event ends.
int& FireDepth() {
  static int depth = 0;
  return depth;
}

std::string& HelySzoveg() {
  static std::string hely;
  return hely;
}

// Names the window and control whose event runs, for as long as it runs.
struct HelyJelzo {
  std::string elozo;
  explicit HelyJelzo(std::string hely) : elozo(std::exchange(HelySzoveg(), std::move(hely))) {}
  HelyJelzo(const Control& c) : HelyJelzo(c.Owner().Name() + "." + c.Name()) {}
  ~HelyJelzo() { HelySzoveg() = std::move(elozo); }
};

void SyncShowing() {
  auto forms = ShowingList();
  for (Form* f : forms) CurrentFormBackend().Sync(*f);
}

struct Nyito {
  std::function<bool()> engedely;
  size_t szint;   // the windows showing when the item ran: the ones it opens come over them
};
std::vector<Nyito>& Nyitok() {
  static std::vector<Nyito> v;
  return v;
}

std::function<bool()> Egyutt(std::function<bool()> elso, std::function<bool()> masodik) {
  if (!elso) return masodik;
  if (!masodik) return elso;
  return [elso = std::move(elso), masodik = std::move(masodik)] { return elso() && masodik(); };
}

// The permission of the menu item (or other opener) running at the level of the windows shown
// now: what it opens comes over them.
std::function<bool()> NyitoEngedelye() {
  if (!Nyitok().empty() && Nyitok().back().szint == ShowingList().size()) return Nyitok().back().engedely;
  return nullptr;
}

// A window that has the rights of its own (the main window, the login window) grants them to its
// own acts alone: what opens over it without an opener's permission has none.
bool SajatJogu(const Form& f) {
  const auto* sajat = f.IrasEngedely.target<bool (*)()>();
  return sajat && *sajat == &SajatJoguAblak;
}

// What a window shown now is opened under: the window below it, unless that one's are its own
// rights, and the menu item that runs when it is the item's own window.
std::function<bool()> OrokoltEngedely() {
  std::function<bool()> alatta;
  if (!ShowingList().empty() && !SajatJogu(*ShowingList().back()))
    alatta = ShowingList().back()->ErvenyesIrasEngedely();
  return Egyutt(NyitoEngedelye(), std::move(alatta));
}

// What the act running now asks: the window acting (the topmost shown), and the menu item
// running when its own window is not open yet.
std::function<bool()> AktEngedelye() {
  std::function<bool()> ablake = ShowingList().empty() ? nullptr : ShowingList().back()->ErvenyesIrasEngedely();
  return Egyutt(NyitoEngedelye(), std::move(ablake));
}

// Whether a writing act's permission is being decided: its refusal box may be open, and an act
// that reaches the window meanwhile (the tick of the click whose line change is being refused)
// is part of the same act.
bool& Dontes() {
  static bool d = false;
  return d;
}

// The kind of the person's act that runs now. A question's answer that lets the act go on is
// asked the window's permission again in a writing act; outside every act of a person (a
// window's opening, a timer, the close box) the answer may write as well, and is asked too.
enum class Akt { Kivul, Iro, Olvaso };
Akt& FutoAkt() {
  static Akt a = Akt::Kivul;
  return a;
}
struct AktJelzo {
  Akt elozo;
  explicit AktJelzo(Akt a) : elozo(std::exchange(FutoAkt(), a)) {}
  ~AktJelzo() { FutoAkt() = elozo; }
};
Akt AktFajta(const Control& c, bool alapbanIr) {
  if (c.Irhat == Control::Iras::Olvas || (c.Irhat == Control::Iras::Alap && !alapbanIr)) return Akt::Olvaso;
  return Akt::Iro;
}

// What the clerk calls the act: the caption of what was pushed or ticked, else the field's.
std::string AktusNeve(const Control& c) {
  switch (c.GetKind()) {
    case Kind::Button: return Cleaned(static_cast<const Button&>(c).Caption);
    case Kind::CheckBox: return Cleaned(static_cast<const CheckBox&>(c).Caption);
    case Kind::RadioButton: return Cleaned(static_cast<const RadioButton&>(c).Caption);
    case Kind::MenuItem: return Cleaned(static_cast<const MenuItem&>(c).Caption);
    case Kind::RadioGroup:
      if (std::string f = Cleaned(static_cast<const RadioGroup&>(c).Caption); !f.empty()) return f;
      break;
    default:
      break;
  }
  return FieldCaption(c);
}

// A key's act by the key's name, the field's caption after it.
std::string BillentyuAktusNeve(const Control& c, int vk, char ch) {
  std::string k;
  if (vk == VK_INSERT) k = "Ins";
  else if (vk == VK_DELETE) k = "Del";
  else if (vk == VK_RETURN || ch == '\r') k = "Enter";
  else if (vk >= VK_F1 && vk <= VK_F12) k = "F" + std::to_string(vk - VK_F1 + 1);
  else if (ch == '+') k = "+";
  const std::string mezo = AktusNeve(c);
  if (k.empty()) return mezo;
  return mezo.empty() ? k : k + " " + mezo;
}

// What an event of the control does to the disk when the control is left at Iras::Alap.

bool AlapbanIr(const Control& c) {
  switch (c.GetKind()) {
    case Kind::Button: {
      // Leaving the window writes nothing of its own and must stay open to the person, however
      // the button closes it: by its cancel role, its modal result or its own handler.
      return !LeavingButton(&c);
    }
    case Kind::CheckBox:
    case Kind::MenuItem:
      return true;
    default:
      return false;
  }
}

// A refused act leaves the controls as they were: the screen is put back in line with them
// (a box the person ticked, a line he moved to).
void Visszautasitva(Form& f) {
  if (FireDepth() == 0) CurrentFormBackend().Sync(f);
}

}  // namespace

AktusKeret::AktusKeret(const Control& c, std::function<std::string()> aktus) {
  const AktusFigyelo& n = AktusNaplo();
  if (!n.kezdet || !n.veg) return;
  // A menu item names its act whole; the caption of the window holding the menu (the main
  // window's is the program's version) says nothing of it.
  if (c.GetKind() != Kind::MenuItem) ablak_ = c.Owner().Caption;
  aktus_ = std::move(aktus);
  n.kezdet();
  nyitva_ = true;
}
AktusKeret::AktusKeret(const Control& c) : AktusKeret(c, [&c] { return AktusNeve(c); }) {}
AktusKeret::AktusKeret(std::string ablak, std::string aktus) {
  const AktusFigyelo& n = AktusNaplo();
  if (!n.kezdet || !n.veg) return;
  ablak_ = std::move(ablak);
  aktus_ = [a = std::move(aktus)] { return a; };
  n.kezdet();
  nyitva_ = true;
}
AktusKeret::~AktusKeret() {
  if (nyitva_) Dispatch([this] { AktusNaplo().veg([this] { return AktusNevek{ablak_, aktus_()}; }); });
}

void SetFormBackend(FormBackend* backend) { CurrentBackend() = backend; }
FormBackend& CurrentFormBackend() { return CurrentBackend() ? *CurrentBackend() : HeadlessFormBackend(); }
const std::vector<Form*>& ShowingForms() { return ShowingList(); }

namespace {
// The leave of a field: its OnExit. One the person's focus move starts is an act of its own, so
// whatever it changes is logged; a field whose leave stores (ElhagyasIr) asks the window's
// permission first, as a push does, and a refusal runs nothing of it.
void Elhagyas(Form& f, Control& mezo) {
  if (!mezo.OnExit) return;
  if (!mezo.ElhagyasIr && FireDepth() > 0) {
    f.Fire(mezo.OnExit);
    return;
  }
  HelyJelzo hely(mezo);
  AktJelzo akt(mezo.ElhagyasIr ? Akt::Iro : Akt::Olvaso);
  AktusKeret keret(mezo);
  if (mezo.ElhagyasIr && !IrasSzabad(mezo)) return Visszautasitva(f);
  f.Fire(mezo.OnExit);
}
}  // namespace

bool SetFocusTo(Form& f, Control* c) {
  if (f.active_ == c) return true;
  Control* prev = f.active_;
  // A field left for a button that only leaves the window is not left yet: the press closes the
  // window, and a hint or a question of the field's leave would take the press (a box opening
  // under the mouse) and make the person press again. Should the focus go on to anything else,
  // the field is left then, as if straight from it.
  Control* mezo = prev;
  if (prev && LeavingButton(prev) && f.halasztottMezo_) mezo = f.halasztottMezo_;
  if (LeavingButton(c) && mezo) {
    f.halasztottMezo_ = mezo;
    f.active_ = c;
    if (prev != mezo && prev->OnExit) f.Fire(prev->OnExit);
    if (c->OnEnter && f.active_ == c) f.Fire(c->OnEnter);
    return true;
  }
  f.halasztottMezo_ = nullptr;
  if (mezo && mezo != c) {
    if (const std::string hiba = ExitRefusal(*mezo, c); !hiba.empty()) {
      // The screen gets the focus back before the message: when the message closes, the
      // window's focus is already in the field, and nothing tries to leave it again.
      f.active_ = mezo;
      CurrentFormBackend().Sync(f);
      ShowMessage(hiba);
      return false;
    }
  }
  f.active_ = c;
  if (prev && prev != mezo && prev->OnExit) f.Fire(prev->OnExit);
  if (mezo && mezo != c) Elhagyas(f, *mezo);
  if (c && c->OnEnter && f.active_ == c) f.Fire(c->OnEnter);
  return true;
}

Form::Form(std::string name)
    : name_(std::move(name)), layout_(std::make_unique<ui::Layout>(ui::Layout::Kind::Column)) {}

Form::~Form() {
  KodlaponKivulFelejtes(*this);
  auto& v = ShowingList();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  CurrentFormBackend().Destroyed(*this);
}

// A window shown again (windows are kept and reused) starts with no word of the desktop's on
// texts typed in an earlier showing.
void Form::KodlaponKivulTorles() {
  for (Control* c : controls_)
    if (c->GetKind() == Kind::Edit) static_cast<Edit*>(c)->KodlaponKivul = false;
  KodlaponKivulFelejtes(*this);
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

Control* Form::NextControl(Control* from, bool forward) const {
  int n = static_cast<int>(controls_.size());
  if (n == 0) return nullptr;
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (controls_[static_cast<size_t>(i)] == from) start = i;
  for (int step = 1; step <= n; ++step) {
    int i = start < 0 ? (forward ? step - 1 : n - step)
                      : ((start + (forward ? step : -step)) % n + n) % n;
    Control* c = controls_[static_cast<size_t>(i)];
    if (c != from && c->Focusable()) return c;
  }
  return nullptr;
}

void Form::SelectNext(Control* from, bool forward) {
  if (Control* c = NextControl(from, forward)) SetFocusTo(*this, c);
}

bool Form::EnterToNext(int& key, Shift shift) {
  Control* aktiv = ActiveControl();
  if (!aktiv || key != VK_RETURN) return false;
  if (aktiv->GetKind() == Kind::ComboBox && static_cast<ComboBox*>(aktiv)->DroppedDown) return false;
  key = 0;
  SelectNext(aktiv, !shift.shift);
  return true;
}

bool Form::Fire(const std::function<void()>& handler) {
  ++FireDepth();
  bool ok = Dispatch(handler);
  --FireDepth();
  if (FireDepth() == 0) {
    // A handler may close another window (its caller's progress window) as well as its own.
    auto forms = ShowingList();
    for (Form* f : forms) f->CloseModalIfAsked();
    SyncShowing();
  }
  return ok;
}

void Form::CloseModalIfAsked() {
  if (!showing_ || !modal_ || ModalResult == mrNone) return;
  bool can = true;
  if (OnCloseQuery) Dispatch([&] { OnCloseQuery(can); });
  if (!can) {
    ModalResult = mrNone;
    return;
  }
  if (OnClose) Dispatch(OnClose);
  showing_ = false;
  auto& v = ShowingList();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  CurrentFormBackend().Closed(*this);
}

const std::string& EsemenyHelye() { return HelySzoveg(); }

std::function<bool()> Form::ErvenyesIrasEngedely() const { return Egyutt(orokoltEngedely_, IrasEngedely); }

NyitoEngedely::NyitoEngedely(std::function<bool()> engedely) {
  Nyitok().push_back({std::move(engedely), ShowingList().size()});
}
NyitoEngedely::~NyitoEngedely() { Nyitok().pop_back(); }

namespace {
bool EngedelyKerdese(const std::function<bool()>& engedely) {
  if (!engedely) return true;
  // One act, one refusal: a box never opens inside the box of the refusal being told.
  if (Dontes()) return false;
  bool szabad = false;
  Dontes() = true;
  // An error while deciding (the rights file unreadable) is shown and refuses the act.
  Dispatch([&] { szabad = engedely(); });
  Dontes() = false;
  return szabad;
}

// A writing act of a window opened with no permission: refused, told and logged once.
bool JogNelkuliAblak(const Form& f) {
  if (Dontes()) return false;
  Dontes() = true;
  Dispatch([&] {
    if (JogNelkuliIrasNaplo()) JogNelkuliIrasNaplo()("Jogosultság nélkül nyitott ablak írása elutasítva: " + f.Caption);
    ShowMessage("Ez az ablak jogosultság nélkül nyílt meg, ezért itt nem lehet adatot módosítani.");
  });
  Dontes() = false;
  return false;
}
}  // namespace

bool SzovegekTarolhatok(Form& f) {
  std::string hiba;
  Control* mezo = RefusedTextField(f, hiba);
  if (!mezo) return true;
  if (Dontes()) return false;
  Dontes() = true;
  Dispatch([&] {
    // The person is put in the field first; when that field is the one they are in, nothing moves.
    if (SetFocusTo(f, mezo)) {
      CurrentFormBackend().Sync(f);
      ShowMessage(hiba);
    }
  });
  Dontes() = false;
  return false;
}

std::function<void(const std::string&)>& JogNelkuliIrasNaplo() {
  static std::function<void(const std::string&)> naplo;
  return naplo;
}

bool SajatJoguAblak() { return true; }

bool IrasSzabad(Control& c, bool alapbanIr) {
  if (c.Irhat == Control::Iras::Olvas) return true;
  if (c.Irhat == Control::Iras::Alap && !alapbanIr) return true;
  if (!SzovegekTarolhatok(c.Owner())) return false;
  const std::function<bool()> engedely = c.Owner().ErvenyesIrasEngedely();
  // A window no one showed has not been opened by any way in (its acts come from its own code).
  if (!engedely && c.Owner().Showing()) return JogNelkuliAblak(c.Owner());
  return EngedelyKerdese(engedely);
}

bool KilepoFelirat(const std::string& caption) {
  static const std::set<std::string> kilepok{"Mégse", "Bezárás", "Kilép", "Kilépés", "Kilépés az ablakból",
                                             "Kilép, nem rögzít", "Később megnézem"};
  return kilepok.contains(Cleaned(caption));
}

bool IrasEngedelyMost() {
  const std::function<bool()> engedely = AktEngedelye();
  if (!engedely && !ShowingList().empty()) return JogNelkuliAblak(*ShowingList().back());
  return EngedelyKerdese(engedely);
}

void ValaszEngedelye() {
  if (FutoAkt() == Akt::Olvaso || IrasEngedelyMost()) return;
  throw MuveletElutasitva{};
}

bool Form::Megnyitas() {
  bool rendben = !OnShow || Fire(OnShow);
  // A window that runs its activation again whenever it comes back (the main window's start-up)
  // tries it again then, rather than going away.
  if (rendben && showing_ && OnActivate) rendben = Fire(OnActivate) || ActivateEachTime;
  if (!rendben && showing_) {
    // The error has been told; the window would show, and store, what it held before.
    if (modal_) ModalResult = mrCancel;
    Hide();
  }
  return showing_;
}

int Form::ShowModal() {
  HelyJelzo hely(name_);
  if (showing_) throw std::logic_error("Az ablak már látható: " + name_);
  ModalResult = mrNone;
  modal_ = true;
  showing_ = true;
  active_ = nullptr;
  halasztottMezo_ = nullptr;
  // Opened over a window that asks before writing, or by a menu item, this one writes in its name.
  orokoltEngedely_ = OrokoltEngedely();
  ShowingList().push_back(this);
  KodlaponKivulTorles();
  if (Megnyitas() && !active_) SelectNext(nullptr, true);
  if (showing_) {
    // The modal loop is a level of its own: its events bring the screen in line when they end,
    // even when the window was opened from inside another window's handler.
    int kulso = FireDepth();
    FireDepth() = 0;
    // Its closing by the close box is none of the act that opened it.
    AktJelzo akt(Akt::Kivul);
    CurrentFormBackend().RunModal(*this);
    FireDepth() = kulso;
  }
  modal_ = false;
  orokoltEngedely_ = nullptr;
  return ModalResult;
}

void Form::Show() {
  HelyJelzo hely(name_);
  if (showing_) {
    CurrentFormBackend().Sync(*this);
    return;
  }
  modal_ = false;
  showing_ = true;
  active_ = nullptr;
  halasztottMezo_ = nullptr;
  orokoltEngedely_ = OrokoltEngedely();
  ShowingList().push_back(this);
  KodlaponKivulTorles();
  if (Megnyitas()) CurrentFormBackend().Show(*this);
}

void Form::Hide() {
  if (!showing_) return;
  showing_ = false;
  auto& v = ShowingList();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  CurrentFormBackend().Closed(*this);
}

void Form::Close() {
  if (!showing_) return;
  bool can = true;
  if (OnCloseQuery) Dispatch([&] { OnCloseQuery(can); });
  if (!can) return;
  if (OnClose) Dispatch(OnClose);
  if (modal_ && ModalResult == mrNone) ModalResult = mrCancel;
  Hide();
}

void Form::Repaint() {
  if (showing_) CurrentFormBackend().Repaint(*this);
}

// ---- the one instance per window class ----

namespace {
std::map<std::type_index, std::unique_ptr<Form>>& Instances() {
  // The windows still open at exit tell the headless backend they are gone: it is made first,
  // so that it is destroyed after them.
  (void)HeadlessFormBackend();
  static std::map<std::type_index, std::unique_ptr<Form>> m;
  return m;
}
}  // namespace

Form& AblakPeldany(std::type_index type, const std::function<std::unique_ptr<Form>()>& create) {
  auto& m = Instances();
  auto it = m.find(type);
  if (it != m.end()) return *it->second;
  auto f = create();
  Form& ref = *f;
  m.emplace(type, std::move(f));
  return ref;
}

void AblakokTorlese() {
  // Windows may refer to each other in their destructors' reach; take them out of the map
  // first so that a lookup during destruction creates nothing half-dead.
  auto all = std::move(Instances());
  Instances().clear();
  all.clear();
}

// ---- user input ----

namespace input {

namespace {
Button* DialogButton(Form& f, bool isDefault) {
  for (Control* c : f.Controls()) {
    if (c->GetKind() != Kind::Button || !c->IsEnabled() || !c->IsVisible()) continue;
    auto* b = static_cast<Button*>(c);
    if (isDefault ? b->Default : b->Cancel) return b;
  }
  return nullptr;
}
}  // namespace

KeyLeft Key(Control& c, int vk, Shift shift, char ch) {
  HelyJelzo hely(c);
  Form& f = c.Owner();
  int key = vk;
  // Keys that act: insert, delete, the function keys past help and '+' (a new item in a list).
  // Enter acts in a control's own handler; in the window's it moves between fields, and an
  // Enter that acts there reaches the default button, which asks for itself.
  const bool iroBillentyu = vk == VK_INSERT || vk == VK_DELETE || (vk > VK_F1 && vk <= VK_F12) || ch == '+';
  const bool enter = vk == VK_RETURN || ch == '\r';
  AktJelzo akt(AktFajta(c, iroBillentyu || enter));
  AktusKeret keret(c, [&c, vk, ch] { return BillentyuAktusNeve(c, vk, ch); });
  bool engedve = false;   // asked once per key press
  auto szabad = [&](bool iro) { return !iro || engedve || (engedve = IrasSzabad(c)); };
  if (key && f.KeyPreview && f.OnKeyDown) {
    if (!szabad(iroBillentyu)) return {};
    f.Fire([&] { f.OnKeyDown(key, shift); });
  }
  if (key && c.OnKeyDown) {
    if (!szabad(iroBillentyu || enter)) return {};
    f.Fire([&] { c.OnKeyDown(key, shift); });
  }
  if (vk && !key) return {};
  if ((key == VK_RETURN || key == VK_ESCAPE) && !shift.ctrl && !shift.alt) {
    // A button and an editable memo take Enter themselves.
    bool ownsEnter = key == VK_RETURN && (c.GetKind() == Kind::Button ||
                                          (c.GetKind() == Kind::Memo && !static_cast<Memo&>(c).ReadOnly));
    Button* b = ownsEnter ? nullptr : DialogButton(f, key == VK_RETURN);
    if (b) {
      Click(*b);
      return {};
    }
  }
  if (ch) {
    if (f.KeyPreview && f.OnKeyPress) {
      if (!szabad(iroBillentyu)) return {};
      f.Fire([&] { f.OnKeyPress(ch); });
    }
    if (ch && c.OnKeyPress) {
      if (!szabad(iroBillentyu || enter)) return {};
      f.Fire([&] { c.OnKeyPress(ch); });
    }
  }
  return {key, ch};
}

void Click(Control& c) {
  HelyJelzo hely(c);
  AktJelzo akt(AktFajta(c, AlapbanIr(c)));
  AktusKeret keret(c);
  Form& f = c.Owner();
  if (c.GetKind() == Kind::MenuItem && !static_cast<MenuItem&>(c).Items().empty()) return;
  if (!IrasSzabad(c, AlapbanIr(c))) {
    // The box the person ticked goes back: the tick was not taken.
    if (c.GetKind() == Kind::CheckBox) static_cast<CheckBox&>(c).Checked = !static_cast<CheckBox&>(c).Checked;
    Visszautasitva(f);
    return;
  }
  switch (c.GetKind()) {
    case Kind::Button: {
      auto& b = static_cast<Button&>(c);
      f.Fire([&] {
        if (b.ModalResult != mrNone) f.ModalResult = b.ModalResult;
        if (b.OnClick) b.OnClick();
      });
      return;
    }
    case Kind::RadioButton: {
      auto& r = static_cast<RadioButton&>(c);
      r.Checked = true;
      for (Control* o : f.Controls())
        if (o != &r && o->GetKind() == Kind::RadioButton && static_cast<RadioButton*>(o)->Group == r.Group &&
            o->Parent() == r.Parent())
          static_cast<RadioButton*>(o)->Checked = false;
      break;
    }
    default:
      break;
  }
  if (c.OnClick) f.Fire(c.OnClick);
}

void DblClick(Control& c) {
  HelyJelzo hely(c);
  AktJelzo akt(AktFajta(c, true));
  AktusKeret keret(c);
  if (!c.OnDblClick) return;
  if (!IrasSzabad(c)) return Visszautasitva(c.Owner());
  c.Owner().Fire(c.OnDblClick);
}

void Popup(Control& c, int item) {
  HelyJelzo hely(c);
  AktJelzo akt(AktFajta(c, true));
  if (item < 0 || item >= static_cast<int>(c.PopupMenu.size())) return;
  // The handler may change the menu: its item is named as it was chosen.
  AktusKeret keret(c, [nev = Cleaned(c.PopupMenu[static_cast<size_t>(item)].Caption)] { return nev; });
  const auto& run = c.PopupMenu[static_cast<size_t>(item)].OnClick;
  if (!run) return;
  if (!IrasSzabad(c)) return Visszautasitva(c.Owner());
  c.Owner().Fire(run);
}

void Changed(Control& c) {
  HelyJelzo hely(c);
  AktJelzo akt(AktFajta(c, false));
  AktusKeret keret(c);
  if (!c.OnChange) return;
  if (!IrasSzabad(c, false)) return Visszautasitva(c.Owner());
  c.Owner().Fire(c.OnChange);
}

bool Focus(Control& c) {
  // Moving between fields writes nothing.
  AktJelzo akt(Akt::Olvaso);
  return SetFocusTo(c.Owner(), &c);
}

void Activate(Form& f) {
  HelyJelzo hely(f.Name());
  if (f.Showing() && f.ActivateEachTime && f.OnActivate) f.Fire(f.OnActivate);
}

void SelectItem(Control& c, int index) {
  HelyJelzo hely(c);
  AktJelzo akt(AktFajta(c, AlapbanIr(c)));
  AktusKeret keret(c);
  Form& f = c.Owner();
  if (!IrasSzabad(c, AlapbanIr(c))) return Visszautasitva(f);
  switch (c.GetKind()) {
    case Kind::ListBox: {
      auto& l = static_cast<ListBox&>(c);
      if (index < -1 || index >= l.Items.Count()) return;
      l.ItemIndex = index;
      if (l.MultiSelect && index >= 0) l.SetSelected(index, !l.Selected(index));
      if (l.OnClick) f.Fire(l.OnClick);
      return;
    }
    case Kind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      if (index < -1 || index >= cb.Items.Count()) return;
      cb.ItemIndex = index;
      cb.Text = index >= 0 ? cb.Items[index] : std::string();
      KodlaponKivulJelzes(cb, false);
      if (cb.OnChange) f.Fire(cb.OnChange);
      if (cb.OnClick) f.Fire(cb.OnClick);
      return;
    }
    case Kind::RadioGroup: {
      auto& r = static_cast<RadioGroup&>(c);
      if (index < -1 || index >= r.Items.Count()) return;
      r.ItemIndex = index;
      if (r.OnClick) f.Fire(r.OnClick);
      return;
    }
    case Kind::PageControl: {
      auto& p = static_cast<PageControl&>(c);
      if (index < 0 || index >= static_cast<int>(p.Sheets().size())) return;
      p.ActivePageIndex = index;
      if (p.OnChange) f.Fire(p.OnChange);
      return;
    }
    default:
      return;
  }
}

bool SelectCell(StringGrid& g, int col, int row) {
  HelyJelzo hely(g);
  AktJelzo akt(AktFajta(g, false));
  AktusKeret keret(g);
  if (col < g.FixedCols || row < g.FixedRows || col >= g.ColCount() || row >= g.RowCount()) return false;
  if (!IrasSzabad(g, false)) {
    Visszautasitva(g.Owner());
    return false;
  }
  bool can = true;
  if (g.OnSelectCell) g.Owner().Fire([&] { g.OnSelectCell(col, row, can); });
  if (!can) return false;
  g.Col = col;
  g.Row = row;
  if (g.OnClick) g.Owner().Fire(g.OnClick);
  return true;
}

}  // namespace input
}  // namespace ui
