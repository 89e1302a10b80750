#include "ui/Messages.h"
#include "ui/HandledErrors.h"

#include "ui/Form.h"

#include <deque>
#include <stdexcept>
#include <string_view>

namespace ui {
namespace {

struct Answer {
  enum class Kind { Yes, No, Input, Cancel, Choice } kind;
  std::string text;
};

struct HeadlessState {
  std::vector<headless::Shown> log;
  std::deque<Answer> answers;
  std::function<bool(const std::string&)> questionHook;
};

HeadlessState& State() {
  static HeadlessState s;
  return s;
}

// An input box or a file choice takes the next queued text; anything else, or an empty queue,
// is a cancel.
bool TextAnswer(headless::Shown s, std::string& out) {
  bool ok = false;
  auto& q = State().answers;
  if (q.empty()) {
    s.unanswered = true;
    s.answer = "<mégse>";
  } else {
    Answer a = q.front();
    q.pop_front();
    ok = a.kind == Answer::Kind::Input;
    if (ok) out = a.text;
    s.answer = ok ? a.text : "<mégse>";
  }
  State().log.push_back(s);
  return ok;
}

class HeadlessBackend final : public MessageBackend {
 public:
  void ShowMessage(const std::string& text) override {
    State().log.push_back({headless::Shown::Kind::Message, {}, text, {}, false});
  }
  bool YesNo(const std::string& text) override { return Question(text, false); }
  bool YesNoDefaultNo(const std::string& text) override { return Question(text, true); }
  bool Question(const std::string& text, bool defaultNo) {
    headless::Shown s{headless::Shown::Kind::Question, {}, text, {}, false, defaultNo};
    bool yes = false;
    auto& q = State().answers;
    if (auto hook = State().questionHook) {
      yes = hook(text);
    } else if (q.empty()) {
      s.unanswered = true;
    } else {
      yes = q.front().kind == Answer::Kind::Yes;
      q.pop_front();
    }
    s.answer = yes ? "Igen" : "Nem";
    State().log.push_back(s);
    return yes;
  }
  int Valasztas(const std::string& text, const std::vector<std::string>& gombok) override {
    headless::Shown s{headless::Shown::Kind::Question, {}, text, {}, false, true};
    for (std::string g : gombok) {
      std::erase(g, '&');
      s.gombok.push_back(g);
    }
    int i = static_cast<int>(gombok.size()) - 1;
    auto& q = State().answers;
    if (q.empty()) {
      s.unanswered = true;
    } else {
      const Answer a = q.front();
      q.pop_front();
      if (a.kind == Answer::Kind::Yes) i = 0;
      for (size_t k = 0; a.kind == Answer::Kind::Choice && k < s.gombok.size(); ++k)
        if (s.gombok[k] == a.text) i = static_cast<int>(k);
    }
    s.answer = i >= 0 ? s.gombok[static_cast<size_t>(i)] : std::string();
    State().log.push_back(s);
    return i;
  }
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override {
    headless::Shown s{headless::Shown::Kind::Input, caption, prompt, {}, false};
    return TextAnswer(s, value);
  }
  bool InputPassword(const std::string& caption, const std::string& prompt, std::string& value) override {
    headless::Shown s{headless::Shown::Kind::Input, caption, prompt, {}, false};
    s.masked = true;
    return TextAnswer(s, value);
  }
  bool ChooseFile(FileChoice kind, const std::string& title, const std::string& filter,
                  std::string& name) override {
    (void)kind, (void)filter;
    headless::Shown s{headless::Shown::Kind::File, title, title, {}, false};
    return TextAnswer(s, name);
  }
};

HeadlessBackend& Headless() {
  static HeadlessBackend b;
  return b;
}

MessageBackend*& Current() {
  static MessageBackend* backend = nullptr;
  return backend;
}

MessageBackend& Backend() { return Current() ? *Current() : Headless(); }

ErrorHandler& Handler() {
  static ErrorHandler h;
  return h;
}

}  // namespace

namespace {
// Where a line of a box's text is cut, or npos. The box wraps a line at its blanks, so a paragraph
// shows whole; only a run that no blank breaks (a mangled name, a file's bytes) is cut after
// kDobozSorHossz characters, and a line longer than the screen holds wrapped after kDobozBekezdes.
size_t VagasHelye(std::string_view sor) {
  size_t futas = 0;
  for (size_t i = 0; i < sor.size() && i < kDobozBekezdes; ++i) {
    futas = sor[i] == ' ' ? 0 : futas + 1;
    if (futas > kDobozSorHossz) return i;
  }
  return sor.size() > kDobozBekezdes ? kDobozBekezdes : std::string_view::npos;
}

std::string SorVaga(std::string sor) {
  const size_t vag = VagasHelye(sor);
  if (vag == std::string_view::npos) return sor;
  const size_t tobbi = sor.size() - vag;
  sor.resize(vag);
  return sor + "... (és további " + std::to_string(tobbi) + " karakter)";
}
}  // namespace

std::string DobozbaFero(const std::string& text) {
  // Lines end in "\r\n", "\r" or "\n", as the callers write them.
  std::vector<std::pair<size_t, size_t>> sorok;  // start, length
  bool hosszuSor = false;
  for (size_t i = 0, eleje = 0;; ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      sorok.emplace_back(eleje, i - eleje);
      hosszuSor = hosszuSor || VagasHelye(std::string_view(text).substr(eleje, i - eleje)) != std::string_view::npos;
      if (i == text.size()) break;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      eleje = i + 1;
    }
  }
  if (sorok.size() <= kDobozSorok && !hosszuSor) return text;
  constexpr size_t kVege = 5;
  const size_t eleje = sorok.size() <= kDobozSorok ? sorok.size() : kDobozSorok - kVege - 1;
  std::string s;
  auto sor = [&](size_t i) {
    if (i) s += '\n';
    s += SorVaga(text.substr(sorok[i].first, sorok[i].second));
  };
  for (size_t i = 0; i < eleje; ++i) sor(i);
  if (eleje < sorok.size()) {
    s += "\n... és további " + std::to_string(sorok.size() - eleje - kVege) + " sor ...";
    for (size_t i = sorok.size() - kVege; i < sorok.size(); ++i) sor(i);
  }
  return s;
}

std::string Felsorolas(const std::vector<std::string>& tetelek, size_t max, const std::string& elvalaszto,
                       const std::string& egyseg) {
  std::string s;
  for (size_t i = 0; i < tetelek.size() && i < max; ++i) s += (i ? elvalaszto : "") + tetelek[i];
  if (tetelek.size() > max)
    s += elvalaszto + "és további " + std::to_string(tetelek.size() - max) + (egyseg.empty() ? "" : " " + egyseg);
  return s;
}

bool VezerloKarakter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

std::string VezerlokLathatoan(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (!VezerloKarakter(c)) {
      r += c;
      continue;
    }
    static const char* const kHex = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    r += c == '\r' ? "<CR>" : c == '\n' ? "<LF>" : c == '\t' ? "<TAB>" : std::string("<0x") + kHex[b >> 4] + kHex[b & 15] + ">";
  }
  return r;
}

namespace {
bool Tovabb(bool valasz) {
  if (valasz) ValaszEngedelye();
  return valasz;
}
}  // namespace

void ShowMessage(const std::string& text) { Backend().ShowMessage(DobozbaFero(text)); }
bool YesNo(const std::string& text) { return Tovabb(Backend().YesNo(DobozbaFero(text))); }
bool YesNoDefaultNo(const std::string& text) { return Tovabb(Backend().YesNoDefaultNo(DobozbaFero(text))); }
// Every answer of a choice lets its act go on in some form (the bank export's "Nem" still sends
// the rest of the batch): each is asked the permission again.
int Valasztas(const std::string& text, const std::vector<std::string>& gombok) {
  const int valasz = Backend().Valasztas(DobozbaFero(text), gombok);
  Tovabb(true);
  return valasz;
}

// A list line is laid out in columns: in a message its runs of blanks read as one.
static std::string SorUzenetben(const std::string& what) {
  std::string nev;
  for (char c : what) {
    if (c == ' ' && (nev.empty() || nev.back() == ' ')) continue;
    nev += c;
  }
  while (!nev.empty() && nev.back() == ' ') nev.pop_back();
  return nev;
}

bool ConfirmDelete(const std::string& question, const std::string& what) {
  const std::string nev = SorUzenetben(what);
  return YesNoDefaultNo(nev.empty() ? question : question + "\n\n" + nev);
}

void ShowMessageAbout(const std::string& text, const std::string& what) {
  const std::string nev = SorUzenetben(what);
  ShowMessage(nev.empty() ? text : text + "\n\n" + nev);
}
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return Tovabb(Backend().InputQuery(caption, DobozbaFero(prompt), value));
}

bool InputPassword(const std::string& caption, const std::string& prompt, std::string& value) {
  return Tovabb(Backend().InputPassword(caption, DobozbaFero(prompt), value));
}

bool OpenFileDialog(const std::string& title, const std::string& filter, std::string& name) {
  return Tovabb(Backend().ChooseFile(FileChoice::Open, title, filter, name));
}
bool SaveFileDialog(const std::string& title, const std::string& filter, std::string& name) {
  return Tovabb(Backend().ChooseFile(FileChoice::Save, title, filter, name));
}
bool SelectFolder(const std::string& title, std::string& folder) {
  return Tovabb(Backend().ChooseFile(FileChoice::Folder, title, {}, folder));
}

void SetMessageBackend(MessageBackend* backend) { Current() = backend; }

void SetErrorHandler(ErrorHandler handler) { Handler() = std::move(handler); }

namespace {
uint64_t handledErrors = 0;
}  // namespace

uint64_t HandledErrors() { return handledErrors; }

void HandleError(const std::exception& e) {
  ++handledErrors;
  if (Handler()) {
    Handler()(e);
  } else if (e.what() && *e.what()) {
    ShowMessage(e.what());
  }
}

bool Dispatch(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const MuveletElutasitva&) {
  } catch (const std::exception& e) {
    HandleError(e);
  } catch (...) {
    HandleError(std::runtime_error("Ismeretlen hiba"));
  }
  return false;
}

namespace headless {

namespace {
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Reset() {
  State().log.clear();
  State().answers.clear();
  State().questionHook = nullptr;
  for (auto& h : ResetHooks()) h();
}

void OnQuestion(std::function<bool(const std::string& text)> hook) { State().questionHook = std::move(hook); }

void ClearLog() { std::vector<Shown>().swap(State().log); }

void QueueFile(const std::string& path) { QueueInput(path); }

void LogUnscriptedWindow(const std::string& caption) {
  State().log.push_back({Shown::Kind::Window, caption, caption, "<nincs forgatókönyv>", true});
}
void QueueYes() { State().answers.push_back({Answer::Kind::Yes, {}}); }
void QueueNo() { State().answers.push_back({Answer::Kind::No, {}}); }
void QueueChoice(const std::string& gomb) { State().answers.push_back({Answer::Kind::Choice, gomb}); }
void QueueInput(const std::string& text) { State().answers.push_back({Answer::Kind::Input, text}); }
void QueueCancel() { State().answers.push_back({Answer::Kind::Cancel, {}}); }
const std::vector<Shown>& Log() { return State().log; }

std::vector<std::string> Messages() {
  std::vector<std::string> out;
  for (const auto& s : State().log)
    if (s.kind == Shown::Kind::Message) out.push_back(s.text);
  return out;
}

bool WasShown(const std::string& text) {
  for (const auto& s : State().log)
    if (s.text == text) return true;
  return false;
}

bool WasShownContaining(const std::string& part) {
  for (const auto& s : State().log)
    if (s.text.find(part) != std::string::npos) return true;
  return false;
}

int UnansweredCount() {
  int n = 0;
  for (const auto& s : State().log) n += s.unanswered ? 1 : 0;
  return n;
}

size_t PendingAnswers() { return State().answers.size(); }

}  // namespace headless
}  // namespace ui
