#pragma once
// Message boxes, Yes/No questions and input boxes, and the one place every event handler runs
// through. The toolkit backend (Qt) installs itself; without it the headless backend records
// every message and answers questions from a queue that tests fill.
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

void ShowMessage(const std::string& text);
// What a box shows of a text: every box's text passes it, so that a box stays within the screen
// whatever a caller hands it. Up to kDobozSorok lines show whole; a longer text shows its first
// lines, "és további N sor" and its last lines (a question ends in what it asks). A line is
// wrapped at its blanks, so it shows whole up to kDobozBekezdes characters unless a run without a
// blank goes past kDobozSorHossz: then its beginning shows and how much is left out.
constexpr size_t kDobozSorok = 40;
constexpr size_t kDobozSorHossz = 300;
constexpr size_t kDobozBekezdes = 3000;
std::string DobozbaFero(const std::string& text);
// Up to `max` items joined by `elvalaszto`, then "és további N" (with `egyseg`, e.g. "tétel"):
// a list built for a message is cut where it is built, not only where it is shown.
std::string Felsorolas(const std::vector<std::string>& tetelek, size_t max, const std::string& elvalaszto,
                       const std::string& egyseg = {});
// A control byte (below a blank, or DEL): no text the clerk types may hold one, since a line
// break or a TAB in a stored text splits the lines and fields of every file it reaches.
bool VezerloKarakter(char c);
// `s` with its control bytes shown by name ("<CR>", "<LF>", "<TAB>", "<0x00>"), for a message
// naming a text that holds them.
std::string VezerlokLathatoan(const std::string& s);
// Every answer that lets the act go on (Yes, a confirmed input or file choice) is asked the
// permission of the window acting now once more, as things stand then, unless the act only
// reads: the right may have been taken while the question stood. A refusal tells and logs
// itself and ends the act (MuveletElutasitva), so that no window has to ask it after a question.
// Yes/No confirmation; true on Yes.
bool YesNo(const std::string& text);
// The same question with "Nem" as the button that Enter presses: for a step that must not be
// taken by a key pressed in passing (sending a transfer file again).
bool YesNoDefaultNo(const std::string& text);
// A question answered by one of `gombok` (captions, "&" before the Alt letter): the index of the
// one chosen. The last is the one Enter and Esc press: the answer that changes nothing.
int Valasztas(const std::string& text, const std::vector<std::string>& gombok);
// The question before a deletion: `question`, with the item that goes (`what`, as its list line
// shows it) on a line of its own, and "Nem" as the button Enter presses. True on Yes.
bool ConfirmDelete(const std::string& question, const std::string& what);
// `text`, with the list line it is about (`what`, as the line shows it) on a line of its own: a
// refused act names the item the clerk chose, whatever has moved in the list since.
void ShowMessageAbout(const std::string& text, const std::string& what);
// Input box; true when confirmed, `value` holds the default on entry and the typed text on return.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The same for a secret: what is typed shows as dots, as in the login window.
bool InputPassword(const std::string& caption, const std::string& prompt, std::string& value);

// File and folder choice. `filter` lists "description|pattern" pairs joined by '|'
// ("Szövegfájl (*.txt)|*.txt|Minden fájl|*.*"); `name` holds the proposed path on entry and the
// chosen path (Windows-1250, "/" separators) on return. False when the user cancelled.
enum class FileChoice { Open, Save, Folder };
bool OpenFileDialog(const std::string& title, const std::string& filter, std::string& name);
bool SaveFileDialog(const std::string& title, const std::string& filter, std::string& name);
bool SelectFolder(const std::string& title, std::string& folder);

class MessageBackend {
 public:
  virtual ~MessageBackend() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual bool YesNo(const std::string& text) = 0;
  virtual bool YesNoDefaultNo(const std::string& text) { return YesNo(text); }
  // A backend without buttons of its own asks Yes (the first) or No (the last).
  virtual int Valasztas(const std::string& text, const std::vector<std::string>& gombok) {
    return YesNoDefaultNo(text) ? 0 : static_cast<int>(gombok.size()) - 1;
  }
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // A backend that cannot hide what is typed asks nothing.
  virtual bool InputPassword(const std::string& caption, const std::string& prompt, std::string& value) {
    (void)caption, (void)prompt, (void)value;
    return false;
  }
  virtual bool ChooseFile(FileChoice kind, const std::string& title, const std::string& filter,
                          std::string& name) {
    (void)kind, (void)title, (void)filter, (void)name;
    return false;
  }
};
// nullptr restores the headless backend.
void SetMessageBackend(MessageBackend* backend);

// Ends an act whose permission was refused after a question; the refusal has been told and
// logged. Dispatch ends the act quietly. Not a std::exception: a routine that reports errors it
// catches must not report this one.
struct MuveletElutasitva {};

// Program-wide handler of errors that no routine handled itself.
using ErrorHandler = std::function<void(const std::exception&)>;
void SetErrorHandler(ErrorHandler handler);
void HandleError(const std::exception& e);
// Runs one user action; an exception ends the action, goes to the error handler, and the
// program goes on. Returns false when the action ended in an error.
bool Dispatch(const std::function<void()>& action);

namespace headless {

struct Shown {
  enum class Kind { Message, Question, Input, File, Window };
  Kind kind = Kind::Message;
  std::string caption;
  std::string text;
  std::string answer;      // "Igen"/"Nem" for questions (a choice's button caption), the text or
                           // "<mégse>" for inputs and files
  bool unanswered = false; // a question asked with an empty answer queue
  bool defaultNo = false;  // a question whose default button is "Nem"
  bool masked = false;     // an input whose typing shows as dots
  std::vector<std::string> gombok{};  // a choice's buttons, "&" left out
};

void Reset();
void QueueYes();
void QueueNo();
// A choice's answer by its button's caption ("&" left out); QueueYes picks its first button,
// QueueNo its last.
void QueueChoice(const std::string& gomb);
void QueueInput(const std::string& text);
void QueueCancel();
// The path a file or folder choice answers with (QueueCancel cancels one).
void QueueFile(const std::string& path);
// While set, answers every question in place of the queue (true: "Igen"), run while the question
// stands (a test changes the files meanwhile); Reset drops it.
void OnQuestion(std::function<bool(const std::string& text)> answer);
// Logs a window shown with no script to drive it (it counts as unanswered).
void LogUnscriptedWindow(const std::string& caption);
// Run by Reset, so that one call gives a test fresh windows as well as a fresh message log.
void AddResetHook(std::function<void()> hook);
const std::vector<Shown>& Log();
// Forgets what was logged, the queued answers kept: a long headless run (the benchmark) does not
// keep every message of the operations gone by.
void ClearLog();
std::vector<std::string> Messages();                 // texts of plain message boxes
bool WasShown(const std::string& text);              // any kind, exact text
bool WasShownContaining(const std::string& part);
int UnansweredCount();
size_t PendingAnswers();                             // queued answers nobody asked for

}  // namespace headless
}  // namespace ui
