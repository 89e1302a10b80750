#include "ui/SzovegSzabaly.h"
#include "ui/qt/QtBackend.h"

#include "ui/qt/AktivAblak.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtCanvas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QProxyStyle>
#include <QToolTip>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>

#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/CheckListBox.h"
#include "ui/KihagyoEdit.h"

namespace uiqt {

QString ToQt(const std::string& s) { return QString::fromStdU16String(platform::Cp1250ToUtf16(s)); }
// Composed first: a letter with its accent typed as a second character is the code page's letter.
std::string FromQt(const QString& s) {
  return platform::Utf16ToCp1250(s.normalized(QString::NormalizationForm_C).toStdU16String());
}

namespace {

std::map<std::string, Painter>& Painters() {
  static std::map<std::string, Painter> m;
  return m;
}

// A caption's '&' marks the accelerator where a widget underlines it; a plain label shows it.
QString PlainCaption(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += s[i];
  }
  return ToQt(out);
}

// The classic mask notation turned into Qt's (digits required/optional swap places, letters and
// "any" have other letters); the blank character stays the same.
QString QtMask(const std::string& editMask) {
  ui::mask::Parsed m = ui::mask::Parse(editMask);
  std::string out;
  int shift = 0;
  for (const auto& s : m.places) {
    if (s.caseShift != shift) {
      out += s.caseShift > 0 ? ">" : s.caseShift < 0 ? "<" : "!";
      shift = s.caseShift;
    }
    switch (s.kind) {
      case '0': out += '9'; break;
      case '9': out += '0'; break;
      case '#': out += '#'; break;
      case 'L': out += 'A'; break;
      case 'l': out += 'a'; break;
      case 'A': out += 'N'; break;
      case 'a': out += 'n'; break;
      case 'C': out += 'X'; break;
      case 'c': out += 'x'; break;
      default:
        if (std::string("AaNnXx90DdHhBb#><!\\{}[]").find(s.literal) != std::string::npos) out += '\\';
        out += s.literal;
    }
  }
  out += ';';
  out += m.blank;
  return ToQt(out);
}

int VirtualKey(int k) {
  switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return ui::VK_RETURN;
    case Qt::Key_Escape: return ui::VK_ESCAPE;
    case Qt::Key_Backspace: return ui::VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return ui::VK_TAB;
    case Qt::Key_Space: return ui::VK_SPACE;
    case Qt::Key_PageUp: return ui::VK_PRIOR;
    case Qt::Key_PageDown: return ui::VK_NEXT;
    case Qt::Key_End: return ui::VK_END;
    case Qt::Key_Home: return ui::VK_HOME;
    case Qt::Key_Left: return ui::VK_LEFT;
    case Qt::Key_Up: return ui::VK_UP;
    case Qt::Key_Right: return ui::VK_RIGHT;
    case Qt::Key_Down: return ui::VK_DOWN;
    case Qt::Key_Insert: return ui::VK_INSERT;
    case Qt::Key_Delete: return ui::VK_DELETE;
    default: break;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::VK_F1 + (k - Qt::Key_F1);
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  return 0;
}

char CharOf(const QKeyEvent* e, int vk) {
  switch (vk) {
    case ui::VK_RETURN: return '\r';
    case ui::VK_ESCAPE: return 27;
    case ui::VK_BACK: return '\b';
    case ui::VK_TAB: return 0;
    default: break;
  }
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  QString t = e->text();
  if (t.size() != 1 || t[0].unicode() < 32) return 0;
  std::string c = FromQt(t);
  if (c.size() != 1 || (c[0] == '?' && t[0] != u'?')) return 0;
  return c[0];
}

// A printer drawn for the print buttons of an installation without its picture file.
QIcon NyomtatoKep() {
  QIcon tema = QIcon::fromTheme("document-print");
  if (!tema.isNull()) return tema;
  QPixmap kep(16, 16);
  kep.fill(Qt::transparent);
  QPainter p(&kep);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);                 // the paper going in
  p.setBrush(QColor(150, 150, 160));
  p.drawRect(1, 6, 13, 6);                // the body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 5);                // the printed sheet
  p.setPen(QColor(0, 160, 0));
  p.drawPoint(12, 8);
  return QIcon(kep);
}

QIcon GombKep(const ui::Button& b) {
  if (!b.Glyph.empty()) {
    QPixmap kep(QString::fromStdString(platform::os::ToSystemPath(b.Glyph)));
    if (!kep.isNull()) return QIcon(kep);
  }
  return b.StockGlyph == ui::Button::Stock::Print ? NyomtatoKep() : QIcon();
}

// Where the input of a masked field ends: its first blank input place.
int BemenetVege(const ui::Edit& e, const QLineEdit* q) {
  auto m = ui::mask::Parse(e.EditMask);
  std::string d = FromQt(q->displayText());
  int at = 0;
  while (at < static_cast<int>(d.size()) && at < static_cast<int>(m.places.size()) &&
         !(m.places[static_cast<size_t>(at)].kind && d[static_cast<size_t>(at)] == m.blank))
    ++at;
  return at;
}

// A typed character about to land on a place the field leaves blank goes on past it; true when
// it fits nowhere and is dropped, false when the line edit types it where the cursor now is.
bool KihagyottHelyek(QLineEdit& le, const ui::Control& c, char ch) {
  const auto& e = static_cast<const ui::Edit&>(c);
  if (!dynamic_cast<const ui::KihagyoEdit*>(&e) || e.EditMask.empty() || le.hasSelectedText()) return false;
  const auto m = ui::mask::Parse(e.EditMask);
  const int n = static_cast<int>(m.places.size());
  std::string latszo = FromQt(le.displayText());
  int hely = le.cursorPosition();
  while (hely < n && !m.places[static_cast<size_t>(hely)].kind) {
    if (m.places[static_cast<size_t>(hely)].literal == ch) return false;
    ++hely;
  }
  const int uj = ui::KihagyottHelyekUtan(e, latszo, hely, ch);
  if (uj == hely) return false;
  if (uj >= n) return true;
  le.setText(ToQt(latszo));
  le.setCursorPosition(uj);
  return false;
}

class PaintWidget final : public QWidget {
 public:
  explicit PaintWidget(ui::PaintBox& b) : box_(b) { setAttribute(Qt::WA_OpaquePaintEvent, false); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    auto it = Painters().find(box_.Custom);
    if (!box_.Custom.empty() && it != Painters().end()) {
      ui::Dispatch([&] { it->second(p, box_, width(), height()); });
    } else if (box_.OnPaint) {
      QtCanvas c(p, width(), height());
      ui::Dispatch([&] { box_.OnPaint(c); });
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (box_.OnMouseDown) {
      QPoint at = e->position().toPoint();
      box_.Owner().Fire([&] { box_.OnMouseDown(at.x(), at.y()); });
    }
  }

 private:
  ui::PaintBox& box_;
};

// A list shows no line chosen until the clerk chooses one. On getting the focus Qt makes the
// first row current by itself, and the window would take that row for a choice nobody made: a
// "Törlés" pressed next would delete it. Arrow keys still start at the first row.
class ValasztoLista final : public QListWidget {
 protected:
  void focusInEvent(QFocusEvent* e) override {
    if (currentRow() >= 0) {
      QListWidget::focusInEvent(e);
      return;
    }
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
  }
};

// Every top menu gets a letter for Alt: the one its caption marks, or else the first letter of
// its caption that no other top menu has taken.
QStringList MenuBetuk(QStringList feliratok) {
  QString foglalt;
  for (const QString& t : feliratok) {
    const int jel = t.indexOf('&');
    if (jel >= 0 && jel + 1 < t.size()) foglalt += t[jel + 1].toLower();
  }
  for (QString& t : feliratok) {
    if (t.contains('&')) continue;
    for (int i = 0; i < t.size(); ++i) {
      if (!t[i].isLetter() || foglalt.contains(t[i].toLower())) continue;
      foglalt += t[i].toLower();
      t.insert(i, '&');
      break;
    }
  }
  return feliratok;
}

// F10 opens the first menu that can be opened; from there the arrows move along the bar, and Esc
// leaves the bar lit with the focus on it, as after Alt released alone.
void MenusorBillentyuzetrol(QMenuBar& bar) {
  for (QAction* a : bar.actions())
    if (a->isEnabled() && a->isVisible() && a->menu()) {
      bar.setActiveAction(a);
      return;
    }
}

// The width a window needs for its title and the title bar's buttons beside it.
int CimSzelesseg(const QString& cim) {
  QFont cimFont = QApplication::font("QMdiSubWindowTitleBar");
  cimFont.setBold(true);
  return QFontMetrics(cimFont).horizontalAdvance(cim) + 160;
}

// A window on the screen stays within it: one that grew after it was shown (a line longer than
// the room, a window opened again where it stood) is moved back in, and one larger than the
// screen shrinks to it as far as its fields let it.
void KepernyonTartas(QWidget& w) {
  QScreen* screen = w.screen();
  if (!screen || !w.isVisible()) return;
  const QRect ter = screen->availableGeometry();
  const QSize keret = w.frameGeometry().size() - w.size();   // the title bar and the borders
  const QSize fer = (ter.size() - keret).expandedTo(QSize(1, 1));
  if (w.width() > fer.width() || w.height() > fer.height()) w.resize(w.size().boundedTo(fer));
  const QRect k = w.frameGeometry();
  const QPoint hely(std::max(ter.left(), std::min(k.left(), ter.right() + 1 - k.width())),
                    std::max(ter.top(), std::min(k.top(), ter.bottom() + 1 - k.height())));
  if (hely != k.topLeft()) w.move(hely);
}

class FormDialog final : public QDialog {
 public:
  explicit FormDialog(ui::Form& f) : form_(f) {}
  bool inExec = false;

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    Igazitas();
  }
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    if (isVisible()) Igazitas();
  }
  // Enter and Esc belong to the window layer (default and cancel buttons, key handlers).
  void keyPressEvent(QKeyEvent* e) override {
    int k = e->key();
    if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
      e->accept();
      return;
    }
    // F10 reaches the menu from the keyboard as Alt pressed and released alone does.
    if (k == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
      if (auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        e->accept();
        MenusorBillentyuzetrol(*bar);
        return;
      }
    }
    QDialog::keyPressEvent(e);
  }
  // Coming back to the window from another program is an activation of its own; coming back
  // from our own message box or window over it is not (a start-up that failed with a message
  // would otherwise run again the moment the message is closed).
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowDeactivate) {
      leftForOther_ = QApplication::activeWindow() == nullptr;
    } else if (e->type() == QEvent::WindowActivate) {
      if (leftForOther_ && form_.Showing() && form_.ActivateEachTime) {
        ui::Form* f = &form_;
        QMetaObject::invokeMethod(this, [f] { ui::input::Activate(*f); }, Qt::QueuedConnection);
      }
      leftForOther_ = false;
    }
    return QDialog::event(e);
  }
  void reject() override { CloseByUser(); }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    // A window without a close box is closed by its own buttons only, not by the window manager.
    if (form_.CloseBox) CloseByUser();
  }

 private:
  // Once the window system has placed the window and the layout has settled.
  void Igazitas() {
    if (igazitasKell_) return;
    igazitasKell_ = true;
    QTimer::singleShot(0, this, [this] {
      igazitasKell_ = false;
      KepernyonTartas(*this);
    });
  }
  void CloseByUser() {
    if (!form_.Showing()) return;
    ui::Form& f = form_;
    f.Fire([&f] { f.Close(); });
  }
  ui::Form& form_;
  bool leftForOther_ = false;
  bool igazitasKell_ = false;
};

struct View {
  ui::Form* form = nullptr;
  FormDialog* dlg = nullptr;
  std::map<const ui::Control*, QWidget*> widgets;
  std::map<const ui::Control*, QAction*> actions;
  std::map<const ui::Control*, uint64_t> revisions;
  std::map<const ui::Control*, std::string> images;
  std::map<const ui::Control*, std::pair<ui::Font, int32_t>> fonts;   // font and background
  // The heading label of a list: a check-box list's, or a fixed-pitch label over a fixed-pitch list (a table).
  std::map<const ui::Control*, const ui::Control*> fejlecek;
  const ui::Control* focus = nullptr;
  // Where the window stood when it closed; it opens there again. (Shown anew at its old
  // position, a dialog lands lower by its window frame each time under a window manager.)
  QByteArray geometry;
};

struct Guard {
  int& n;
  explicit Guard(int& x) : n(x) { ++n; }
  ~Guard() { --n; }
};

// A hidden widget keeps the room it takes when shown.
void HelyetTart(QWidget& w) {
  QSizePolicy p = w.sizePolicy();
  if (p.retainSizeWhenHidden()) return;
  p.setRetainSizeWhenHidden(true);
  w.setSizePolicy(p);
}

// The heading of a list with check boxes starts where the lines' text starts, behind the boxes.
// A label laid out right above such a list in a column is its heading.
void FejlecIgazitas(const View& v, const ui::ListBox& lb, QListWidget* q) {
  auto f = v.fejlecek.find(&lb);
  if (f == v.fejlecek.end()) return;
  auto it = v.widgets.find(f->second);
  if (it == v.widgets.end()) return;
  QStyleOptionViewItem opt;
  opt.initFrom(q->viewport());
  opt.features |= QStyleOptionViewItem::HasDisplay;
  if (dynamic_cast<const ui::CheckListBox*>(&lb)) opt.features |= QStyleOptionViewItem::HasCheckIndicator;
  opt.text = QStringLiteral("x");
  opt.rect = QRect(0, 0, 400, q->fontMetrics().lineSpacing() + 4);
  const int szoveg = q->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, q).left();
  // The item draws its text a focus frame's margin inside that rectangle.
  const int margo = q->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, q) + 1;
  const int bal = q->frameWidth() + szoveg + margo;
  QWidget* fejlec = it->second;
  // The heading follows the list's width and never widens the window past the screen by itself.
  if (fejlec->minimumWidth() != 1) fejlec->setMinimumWidth(1);
  const QMargins m = fejlec->contentsMargins();
  if (m.left() != bal) fejlec->setContentsMargins(bal, m.top(), m.right(), m.bottom());
}

}  // namespace

struct QtBackend::Impl : public QObject {
  QtBackend* owner = nullptr;
  std::map<const ui::Form*, std::unique_ptr<View>> views;
  // Where each window whose widgets were let go stood when it closed.
  std::map<const ui::Form*, QByteArray> helyek;
  std::map<const QObject*, ui::Control*> keyTargets;
  int syncing = 0;
  QTranslator translator;

  View& Ensure(ui::Form& f);
  // Lets the window's widgets go; its position is kept when `helyMarad`.
  void Elengedes(ui::Form& f, bool helyMarad);
  void Build(View& v);
  QLayout* BuildLayout(View& v, ui::Layout& l);
  QWidget* Make(View& v, ui::Control& c);
  void SyncView(View& v);
  void SyncControl(View& v, ui::Control& c, QWidget* w);
  ui::Control* ControlOf(QObject* o) const;
  bool eventFilter(QObject* o, QEvent* e) override;
  void FocusChanged(QWidget* now);
  void Keys(QWidget* w, ui::Control& c) {
    w->installEventFilter(this);
    keyTargets[w] = &c;
  }
};

View& QtBackend::Impl::Ensure(ui::Form& f) {
  auto& slot = views[&f];
  if (!slot) {
    slot = std::make_unique<View>();
    slot->form = &f;
    if (auto it = helyek.find(&f); it != helyek.end()) {
      slot->geometry = it->second;
      helyek.erase(it);
    }
    Build(*slot);
  }
  return *slot;
}

void QtBackend::Impl::Elengedes(ui::Form& f, bool helyMarad) {
  helyek.erase(&f);
  auto it = views.find(&f);
  if (it == views.end()) return;
  for (auto& [c, w] : it->second->widgets) {
    keyTargets.erase(w);
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) keyTargets.erase(cb->lineEdit());
  }
  if (helyMarad && !it->second->geometry.isEmpty()) helyek[&f] = it->second->geometry;
  if (it->second->dlg->inExec) it->second->dlg->deleteLater();
  else delete it->second->dlg;
  views.erase(it);
}

ui::Control* QtBackend::Impl::ControlOf(QObject* o) const {
  for (; o; o = o->parent()) {
    auto it = keyTargets.find(o);
    if (it != keyTargets.end()) return it->second;
  }
  return nullptr;
}

void QtBackend::Impl::Build(View& v) {
  Guard g(syncing);
  ui::Form& f = *v.form;
  v.dlg = new FormDialog(f);
  v.dlg->setWindowTitle(ToQt(f.Caption));
  if (!f.CloseBox) v.dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  v.dlg->setObjectName(QString::fromLatin1(f.Name().c_str()));
  auto* root = BuildLayout(v, f.Layout());
  v.dlg->setLayout(root);

  if (f.Menu) {
    auto* bar = new QMenuBar(v.dlg);
    std::function<void(QWidget*, ui::MenuItem*)> add = [&](QWidget* into, ui::MenuItem* m) {
      auto* menu = qobject_cast<QMenu*>(into);
      auto* mb = qobject_cast<QMenuBar*>(into);
      if (m->Caption == "-") {
        if (menu) menu->addSeparator();
        return;
      }
      QAction* a = nullptr;
      if (!m->Items().empty()) {
        QMenu* sub = menu ? menu->addMenu(ToQt(m->Caption)) : mb->addMenu(ToQt(m->Caption));
        for (ui::MenuItem* child : m->Items()) add(sub, child);
        a = sub->menuAction();
      } else {
        a = menu ? menu->addAction(ToQt(m->Caption)) : mb->addAction(ToQt(m->Caption));
        if (!m->ShortCut.empty()) a->setShortcut(QKeySequence(ToQt(m->ShortCut)));
        QObject::connect(a, &QAction::triggered, [this, m] {
          if (!syncing && m->IsEnabled()) ui::input::Click(*m);
        });
      }
      v.actions[m] = a;
    };
    for (ui::MenuItem* m : f.Menu->Items()) add(bar, m);
    root->setMenuBar(bar);
  }

  // Tab order: the order the controls were declared in.
  QWidget* prev = nullptr;
  for (ui::Control* c : f.Controls()) {
    auto it = v.widgets.find(c);
    if (it == v.widgets.end() || !c->TabStop) continue;
    QWidget* w = it->second;
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (prev) QWidget::setTabOrder(prev, w);
    prev = w;
  }

  SyncView(v);
  v.dlg->adjustSize();
  // Small dialogs still get a comfortable width, and every window shows its title whole.
  QSize size = v.dlg->sizeHint()
                   .expandedTo(QSize(f.Width, f.Height))
                   .expandedTo(QSize(std::max(360, CimSzelesseg(v.dlg->windowTitle())), 0));
  // A window never asks for more than the screen holds: its fields give up their preferred room
  // down to their minimum sizes, so a data sheet stays whole on an ordinary office screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size();
    size = size.boundedTo(room).expandedTo(v.dlg->minimumSizeHint());
  }
  v.dlg->resize(size);
  if (!f.Sizeable) v.dlg->setFixedSize(size);
}

QLayout* QtBackend::Impl::BuildLayout(View& v, ui::Layout& l) {
  using K = ui::Layout::Kind;
  switch (l.GetKind()) {
    case K::Fields: {
      auto* fl = new QFormLayout;
      fl->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
      fl->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
      for (const auto& it : l.Items()) {
        QWidget* field = it.control ? Make(v, *it.control) : nullptr;
        QLayout* box = it.box ? BuildLayout(v, *it.box) : nullptr;
        QLabel* label = nullptr;
        if (it.label) {
          label = static_cast<QLabel*>(Make(v, *it.label));
        } else if (!it.text.empty()) {
          label = new QLabel(ToQt(it.text));
        }
        if (label && field) label->setBuddy(field);
        if (field) fl->addRow(label ? label : new QLabel, field);
        else if (box) fl->addRow(label ? label : new QLabel, box);
      }
      return fl;
    }
    case K::Grid: {
      auto* gl = new QGridLayout;
      for (const auto& it : l.Items()) {
        if (it.control) gl->addWidget(Make(v, *it.control), it.row, it.col, it.rowSpan, it.colSpan);
        else if (it.box) gl->addLayout(BuildLayout(v, *it.box), it.row, it.col, it.rowSpan, it.colSpan);
        else gl->addWidget(new QLabel(ToQt(it.text)), it.row, it.col, it.rowSpan, it.colSpan);
      }
      return gl;
    }
    case K::Buttons: {
      auto* bl = new QHBoxLayout;
      bl->addStretch(1);
      for (const auto& it : l.Items()) {
        if (!it.control) continue;
        QWidget* w = Make(v, *it.control);
        w->setMinimumWidth(std::max(w->minimumWidth(), 96));
        bl->addWidget(w);
      }
      return bl;
    }
    case K::Row:
    case K::Column: {
      QBoxLayout* bl = l.GetKind() == K::Row ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                             : static_cast<QBoxLayout*>(new QVBoxLayout);
      const ui::Control* elozo = nullptr;
      for (const auto& it : l.Items()) {
        if (l.GetKind() == K::Column && elozo && elozo->GetKind() == ui::Kind::Label && it.control &&
            (dynamic_cast<const ui::CheckListBox*>(it.control) ||
             (it.control->GetKind() == ui::Kind::ListBox && it.control->Font.FixedPitch && elozo->Font.FixedPitch)))
          v.fejlecek[it.control] = elozo;
        elozo = it.control;
        if (it.control) bl->addWidget(Make(v, *it.control), it.stretch);
        else if (it.box) bl->addLayout(BuildLayout(v, *it.box), it.stretch);
        else bl->addStretch(it.stretch);
      }
      return bl;
    }
  }
  return new QVBoxLayout;
}

QWidget* QtBackend::Impl::Make(View& v, ui::Control& c) {
  using K = ui::Kind;
  QWidget* w = nullptr;
  switch (c.GetKind()) {
    case K::Label: {
      auto* l = new QLabel;
      l->setTextFormat(Qt::PlainText);
      w = l;
      break;
    }
    case K::Edit: {
      auto& e = static_cast<ui::Edit&>(c);
      auto* le = new QLineEdit;
      if (!e.EditMask.empty()) le->setInputMask(QtMask(e.EditMask));
      if (e.PasswordChar) le->setEchoMode(QLineEdit::Password);
      if (e.MaxLength > 0 && e.Width == 0) {
        int chars = std::clamp(e.MaxLength + 2, 6, 48);
        le->setMinimumWidth(le->fontMetrics().averageCharWidth() * chars + 12);
      }
      QObject::connect(le, &QLineEdit::textEdited, [this, &e, le] {
        if (syncing) return;
        // A letter typed or pasted with its accent as a second character ("a" + U+0301) is the one
        // letter the code page holds ("á"); only what is still outside it after that is refused.
        const QString beirt =
            (le->inputMask().isEmpty() ? le->text() : le->displayText()).normalized(QString::NormalizationForm_C);
        std::string t = FromQt(beirt);
        e.KodlaponKivul = ToQt(t) != beirt;
        if (!e.EditMask.empty()) t = ui::mask::TextOf(ui::mask::Parse(e.EditMask), t);
        e.Text = t;
        ui::input::Changed(e);
      });
      Keys(le, c);
      w = le;
      break;
    }
    case K::Button: {
      auto* b = new QPushButton;
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, [this, &c] {
        if (!syncing) ui::input::Click(c);
      });
      Keys(b, c);
      w = b;
      break;
    }
    case K::CheckBox: {
      auto& cb = static_cast<ui::CheckBox&>(c);
      auto* q = new QCheckBox;
      QObject::connect(q, &QCheckBox::clicked, [this, &cb](bool on) {
        if (syncing) return;
        cb.Checked = on;
        ui::input::Click(cb);
      });
      Keys(q, c);
      w = q;
      break;
    }
    case K::RadioButton: {
      auto* q = new QRadioButton;
      q->setAutoExclusive(false);
      QObject::connect(q, &QRadioButton::clicked, [this, &c] {
        if (!syncing) ui::input::Click(c);
      });
      Keys(q, c);
      w = q;
      break;
    }
    case K::RadioGroup: {
      auto* box = new QGroupBox;
      box->setLayout(new QGridLayout);
      auto* group = new QButtonGroup(box);
      group->setObjectName("buttons");
      QObject::connect(group, &QButtonGroup::idClicked, [this, &c](int id) {
        if (!syncing) ui::input::SelectItem(c, id);
      });
      w = box;
      break;
    }
    case K::ComboBox: {
      auto& cb = static_cast<ui::ComboBox&>(c);
      auto* q = new QComboBox;
      q->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      q->setEditable(cb.Style == ui::ComboBox::Styles::DropDown);
      q->setMaxVisibleItems(std::max(cb.DropDownCount, 8));
      QObject::connect(q, &QComboBox::activated, [this, &c](int i) {
        if (!syncing) ui::input::SelectItem(c, i);
      });
      if (q->isEditable()) {
        QObject::connect(q->lineEdit(), &QLineEdit::textEdited, [this, &cb](const QString& t) {
          if (syncing) return;
          // As in an edit: only what the code page cannot hold once accents are composed is refused.
          const QString beirt = t.normalized(QString::NormalizationForm_C);
          cb.Text = FromQt(beirt);
          ui::KodlaponKivulJelzes(cb, ToQt(cb.Text) != beirt);
          cb.ItemIndex = cb.Items.IndexOf(cb.Text);
          ui::input::Changed(cb);
        });
        Keys(q->lineEdit(), c);
      }
      Keys(q, c);
      w = q;
      break;
    }
    case K::ListBox: {
      auto& lb = static_cast<ui::ListBox&>(c);
      auto* q = new ValasztoLista;
      q->setSelectionMode(lb.MultiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
      q->setUniformItemSizes(!lb.ShowMarks);
      QObject::connect(q, &QListWidget::currentRowChanged, [this, &lb](int row) {
        if (syncing || lb.MultiSelect) return;
        ui::input::SelectItem(lb, row);
      });
      QObject::connect(q, &QListWidget::itemClicked, [this, &lb, q](QListWidgetItem* item) {
        if (syncing) return;
        if (!lb.MultiSelect) {
          // A row left current after the window emptied its choice changes no row when it is
          // clicked, yet the person chose it.
          const int row = q->row(item);
          if (row != lb.ItemIndex) ui::input::SelectItem(lb, row);
          return;
        }
        lb.ItemIndex = q->row(item);
        for (int i = 0; i < q->count(); ++i) lb.SetSelected(i, q->item(i)->isSelected());
        if (lb.OnClick) lb.Owner().Fire(lb.OnClick);
      });
      QObject::connect(q, &QListWidget::itemDoubleClicked, [this, &lb] {
        if (!syncing) ui::input::DblClick(lb);
      });
      if (auto* cl = dynamic_cast<ui::CheckListBox*>(&lb)) {
        // The handlers may reload the list, so the click runs once Qt has finished with the
        // item that changed.
        QObject::connect(q, &QListWidget::itemChanged, [this, cl, q](QListWidgetItem* item) {
          if (syncing) return;
          int row = q->row(item);
          if (row < 0 || (item->checkState() == Qt::Checked) == cl->Checked(row)) return;
          QMetaObject::invokeMethod(q, [cl, row] { ui::input::ClickCheck(*cl, row); }, Qt::QueuedConnection);
        });
      }
      Keys(q, c);
      w = q;
      break;
    }
    case K::StringGrid: {
      auto& g = static_cast<ui::StringGrid&>(c);
      auto* t = new QTableWidget;
      t->horizontalHeader()->hide();
      t->verticalHeader()->hide();
      t->setSelectionMode(QAbstractItemView::SingleSelection);
      QObject::connect(t, &QTableWidget::currentCellChanged, [this, &g, t](int r, int col, int pr, int pc) {
        if (syncing || r < 0 || col < 0) return;
        if (!ui::input::SelectCell(g, col, r)) {
          Guard gd(syncing);
          t->setCurrentCell(pr, pc);
        }
      });
      QObject::connect(t, &QTableWidget::cellChanged, [this, &g, t](int r, int col) {
        if (syncing) return;
        std::string val = FromQt(t->item(r, col) ? t->item(r, col)->text() : QString());
        g.SetCell(col, r, val);
        if (g.OnSetEditText) g.Owner().Fire([&] { g.OnSetEditText(col, r, val); });
      });
      QObject::connect(t, &QTableWidget::cellDoubleClicked, [this, &g] {
        if (!syncing) ui::input::DblClick(g);
      });
      Keys(t, c);
      w = t;
      break;
    }
    case K::Memo: {
      auto& m = static_cast<ui::Memo&>(c);
      auto* q = new QPlainTextEdit;
      // Tab leaves the editor as it leaves every field: a TAB in the text is refused when stored.
      q->setTabChangesFocus(true);
      QObject::connect(q, &QPlainTextEdit::textChanged, [this, &m, q] {
        if (syncing) return;
        const QString beirt = q->toPlainText().normalized(QString::NormalizationForm_C);
        const std::string t = FromQt(beirt);
        ui::KodlaponKivulJelzes(m, ToQt(t) != beirt);
        m.Lines.SetText(t);
        ui::input::Changed(m);
      });
      Keys(q, c);
      w = q;
      break;
    }
    case K::GroupBox:
    case K::Panel:
    case K::TabSheet: {
      auto& gb = static_cast<ui::GroupBox&>(c);
      QWidget* box = nullptr;
      if (c.GetKind() == K::GroupBox) {
        box = new QGroupBox;
      } else {
        auto* frame = new QFrame;
        if (c.GetKind() == K::Panel) frame->setFrameShape(QFrame::NoFrame);
        box = frame;
      }
      QLayout* inner = BuildLayout(v, gb.Layout());
      if (c.GetKind() != K::GroupBox) inner->setContentsMargins(0, 0, 0, 0);
      box->setLayout(inner);
      w = box;
      break;
    }
    case K::PageControl: {
      auto& pc = static_cast<ui::PageControl&>(c);
      auto* tabs = new QTabWidget;
      for (ui::TabSheet* t : pc.Sheets()) {
        QWidget* page = Make(v, *t);
        static_cast<QFrame*>(page)->layout()->setContentsMargins(9, 9, 9, 9);
        tabs->addTab(page, ToQt(t->Caption));
      }
      QObject::connect(tabs, &QTabWidget::currentChanged, [this, &c](int i) {
        if (!syncing) ui::input::SelectItem(c, i);
      });
      w = tabs;
      break;
    }
    case K::ProgressBar: {
      auto* p = new QProgressBar;
      p->setTextVisible(true);
      w = p;
      break;
    }
    case K::Image: {
      auto* l = new QLabel;
      l->setAlignment(Qt::AlignCenter);
      w = l;
      break;
    }
    case K::PaintBox: {
      auto& pb = static_cast<ui::PaintBox&>(c);
      auto* scroll = new QScrollArea;
      auto* area = new PaintWidget(pb);
      scroll->setWidget(area);
      scroll->setWidgetResizable(true);
      scroll->setAlignment(Qt::AlignCenter);
      w = scroll;
      break;
    }
    case K::MainMenu:
    case K::MenuItem:
      w = new QWidget;
      break;
  }
  w->setObjectName(QString::fromLatin1(c.Name().c_str()));
  if (!c.PopupMenu.empty()) {
    w->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (size_t i = 0; i < c.PopupMenu.size(); ++i) {
      auto* a = new QAction(PlainCaption(c.PopupMenu[i].Caption), w);
      QObject::connect(a, &QAction::triggered, [this, &c, i] {
        if (!syncing) ui::input::Popup(c, static_cast<int>(i));
      });
      w->addAction(a);
    }
  }
  if (c.Width > 0 && c.GetKind() != K::PaintBox) w->setMinimumWidth(c.Width);
  // A combo given a width keeps to it instead of growing to its longest item; the drop-down list
  // still shows the items whole.
  if (auto* cb = qobject_cast<QComboBox*>(w); cb && c.Width > 0) {
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(std::max(4, c.Width / std::max(1, cb->fontMetrics().averageCharWidth()) - 4));
  }
  if (c.Height > 0 && c.GetKind() != K::PaintBox) w->setMinimumHeight(c.Height);
  if (c.KeepsPlace) HelyetTart(*w);
  if (!c.TabStop && (w->focusPolicy() & Qt::TabFocus)) w->setFocusPolicy(Qt::ClickFocus);
  v.widgets[&c] = w;
  return w;
}

void QtBackend::Impl::SyncControl(View& v, ui::Control& c, QWidget* w) {
  using K = ui::Kind;
  auto revisionMoved = [&](uint64_t r) {
    auto it = v.revisions.find(&c);
    if (it != v.revisions.end() && it->second == r) return false;
    v.revisions[&c] = r;
    return true;
  };
  if (c.GetKind() != K::TabSheet) {
    if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
    if (w->isHidden() == c.Visible) {
      // What a handler hides while the window is on the screen keeps its place: the fields
      // around it stay where the clerk's hands are.
      if (!c.Visible && v.dlg->isVisible()) HelyetTart(*w);
      w->setHidden(!c.Visible);
    }
  }
  // A hint may come and go with the state it explains (a disabled button saying why).
  if (const QString hint = ToQt(c.Hint); w->toolTip() != hint) w->setToolTip(hint);
  auto fit = v.fonts.find(&c);
  if (fit == v.fonts.end() || !(fit->second.first == c.Font) || fit->second.second != c.Color) {
    bool volt = fit != v.fonts.end();
    v.fonts[&c] = {c.Font, c.Color};
    w->setFont(MakeFont(c.Font, QApplication::font()));
    // The colours start from the default each time, so that a colour taken back is gone.
    if (volt || c.Font.Color >= 0 || c.Color >= 0) {
      QPalette p = QApplication::palette(w);
      if (c.Font.Color >= 0) {
        p.setColor(QPalette::WindowText, Color(c.Font.Color));
        p.setColor(QPalette::Text, Color(c.Font.Color));
      }
      if (c.Color >= 0) {
        p.setColor(QPalette::Window, Color(c.Color));
        p.setColor(QPalette::Base, Color(c.Color));
      }
      w->setAutoFillBackground(c.Color >= 0);
      w->setPalette(p);
    }
  }
  switch (c.GetKind()) {
    case K::Label: {
      auto& l = static_cast<ui::Label&>(c);
      auto* q = static_cast<QLabel*>(w);
      QString text = q->buddy() ? ToQt(l.Caption) : PlainCaption(l.Caption);
      if (q->buddy()) q->setTextFormat(Qt::AutoText);
      if (q->text() != text) q->setText(text);
      q->setWordWrap(l.WordWrap);
      q->setAlignment((l.Alignment == ui::Label::Align::Left    ? Qt::AlignLeft
                       : l.Alignment == ui::Label::Align::Right ? Qt::AlignRight
                                                                : Qt::AlignHCenter) |
                      Qt::AlignVCenter);
      break;
    }
    case K::Edit: {
      auto& e = static_cast<ui::Edit&>(c);
      auto* q = static_cast<QLineEdit*>(w);
      if (q->isReadOnly() != e.ReadOnly) q->setReadOnly(e.ReadOnly);
      // Setting the maximum length puts the text back and the cursor at its end, so it is set
      // only when it changed: otherwise every refresh would move the cursor away under typing.
      int maxLength = e.MaxLength > 0 ? e.MaxLength : 32767;
      if (q->maxLength() != maxLength) q->setMaxLength(maxLength);
      bool echo = e.PasswordChar != 0;
      if ((q->echoMode() == QLineEdit::Password) != echo)
        q->setEchoMode(echo ? QLineEdit::Password : QLineEdit::Normal);
      std::string shown = FromQt(q->inputMask().isEmpty() ? q->text() : q->displayText());
      std::string wanted = e.Text;
      if (!e.EditMask.empty()) {
        auto m = ui::mask::Parse(e.EditMask);
        shown = ui::mask::TextOf(m, shown);
        // An emptied masked field shows its blanks: that is the same text.
        if (wanted.empty()) wanted = ui::mask::TextOf(m, ui::mask::Empty(m));
      }
      if (shown != wanted) {
        // The program changed the text. While the operator types, a handler that reworks the
        // text (capitals, cut to size) keeps the cursor where it was; a field that only shows
        // a text shows its beginning, as a long company name must; elsewhere typing goes on
        // at the end.
        bool typing = q->hasFocus();
        int cursor = q->cursorPosition();
        q->setText(ToQt(e.Text));
        if (typing) q->setCursorPosition(std::min(cursor, static_cast<int>(q->displayText().size())));
        else if (e.ReadOnly) q->setCursorPosition(0);
        // A masked field goes on where its input ends, not behind its last blank.
        if (!e.EditMask.empty() && !typing) q->setCursorPosition(BemenetVege(e, q));
      }
      break;
    }
    case K::Button: {
      auto* q = static_cast<QPushButton*>(w);
      auto& b = static_cast<ui::Button&>(c);
      QString t = ToQt(b.Caption);
      if (q->text() != t) {
        q->setText(t);
        // The style's own margin leaves a long caption touching the frame, and cut as soon as
        // the column is a few pixels narrower: a caption keeps a clear margin on both sides.
        QString latszo = t;
        latszo.remove(QRegularExpression("&(?!&)"));
        q->setMinimumWidth(std::max({q->minimumWidth(), b.Width, q->fontMetrics().horizontalAdvance(latszo) + 32}));
      }
      const std::string kep = b.Glyph + (b.StockGlyph == ui::Button::Stock::Print ? "|nyomtato" : "");
      if (v.images[&c] != kep) {
        v.images[&c] = kep;
        q->setIcon(GombKep(b));
      }
      q->setDefault(static_cast<ui::Button&>(c).Default);
      break;
    }
    case K::CheckBox: {
      auto& cb = static_cast<ui::CheckBox&>(c);
      auto* q = static_cast<QCheckBox*>(w);
      q->setText(ToQt(cb.Caption));
      q->setChecked(cb.Checked);
      break;
    }
    case K::RadioButton: {
      auto& rb = static_cast<ui::RadioButton&>(c);
      auto* q = static_cast<QRadioButton*>(w);
      q->setText(ToQt(rb.Caption));
      q->setChecked(rb.Checked);
      break;
    }
    case K::RadioGroup: {
      auto& rg = static_cast<ui::RadioGroup&>(c);
      auto* box = static_cast<QGroupBox*>(w);
      box->setTitle(PlainCaption(rg.Caption));
      auto* group = box->findChild<QButtonGroup*>("buttons");
      if (revisionMoved(rg.Items.Revision())) {
        for (auto* b : group->buttons()) {
          group->removeButton(b);
          delete b;
        }
        auto* grid = static_cast<QGridLayout*>(box->layout());
        int cols = std::max(rg.Columns, 1);
        int rows = (rg.Items.Count() + cols - 1) / cols;
        for (int i = 0; i < rg.Items.Count(); ++i) {
          auto* b = new QRadioButton(ToQt(rg.Items[i]));
          group->addButton(b, i);
          grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        }
      }
      if (auto* b = group->button(rg.ItemIndex)) b->setChecked(true);
      else if (auto* cur = group->checkedButton()) {
        group->setExclusive(false);
        cur->setChecked(false);
        group->setExclusive(true);
      }
      break;
    }
    case K::ComboBox: {
      auto& cb = static_cast<ui::ComboBox&>(c);
      auto* q = static_cast<QComboBox*>(w);
      if (revisionMoved(cb.Items.Revision())) {
        q->clear();
        for (int i = 0; i < cb.Items.Count(); ++i) q->addItem(ToQt(cb.Items[i]));
      }
      if (q->currentIndex() != cb.ItemIndex) q->setCurrentIndex(cb.ItemIndex);
      if (q->isEditable() && FromQt(q->currentText()) != cb.Text) q->setEditText(ToQt(cb.Text));
      break;
    }
    case K::ListBox: {
      auto& lb = static_cast<ui::ListBox&>(c);
      auto* q = static_cast<QListWidget*>(w);
      if (revisionMoved(lb.Items.Revision())) {
        q->clear();
        QFont marked = MakeFont(lb.MarkedFont, q->font());
        for (int i = 0; i < lb.Items.Count(); ++i) {
          auto* item = new QListWidgetItem(ToQt(lb.Items[i]), q);
          // Rows exactly as tall as the font clip the accents of capitals (É, Ő).
          QFontMetrics fm(item->font().family().isEmpty() ? q->font() : item->font());
          item->setSizeHint(QSize(fm.horizontalAdvance(item->text()) + 8, fm.lineSpacing() + 4));
          if (lb.ShowMarks && lb.Items.Data(i) != 0) {
            item->setFont(marked);
            if (lb.MarkedFont.Color >= 0) item->setForeground(Color(lb.MarkedFont.Color));
          }
        }
        // Fixed-pitch lines are tables: the list is made wide enough for its longest line, so
        // that the last column (a tax number, a description) is not cut off. A window already on
        // the screen grows only where it stands, up to the screen's edge, and only for a table
        // under its heading; a list of messages (the files of a restore) keeps its width. Lines
        // longer than that scroll.
        const bool kint = v.dlg->isVisible();
        if (lb.Font.FixedPitch && (!kint || v.fejlecek.count(&lb))) {
          QFontMetrics fm(q->font());
          int widest = 0;
          for (int i = 0; i < q->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(q->item(i)->text()));
          if (dynamic_cast<ui::CheckListBox*>(&lb))
            widest += q->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
          widest += 2 * q->frameWidth() + q->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
          if (auto* screen = q->screen()) {
            // The buttons beside the list stay on the screen too: the list takes what they leave.
            const QRect ter = screen->availableGeometry();
            const int sajat = std::max(q->minimumWidth(), q->minimumSizeHint().width());
            const int masok = std::max(0, q->window()->minimumSizeHint().width() - sajat);
            widest = std::min({widest, ter.width() * 9 / 10, ter.width() - masok - 24});
            if (kint) {
              const int jobbra = std::max(0, ter.right() - q->window()->frameGeometry().right());
              widest = std::min(widest, q->width() + jobbra);
            }
          }
          if (widest > q->minimumWidth()) q->setMinimumWidth(widest);
        }
      }
      FejlecIgazitas(v, lb, q);
      if (auto* cl = dynamic_cast<ui::CheckListBox*>(&lb)) {
        for (int i = 0; i < q->count(); ++i) {
          auto* item = q->item(i);
          Qt::ItemFlags fl = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
          if (cl->ItemEnabled(i)) fl |= Qt::ItemIsEnabled;
          if (item->flags() != fl) item->setFlags(fl);
          Qt::CheckState st = cl->Checked(i) ? Qt::Checked : Qt::Unchecked;
          // A new line has no check state yet (which reads as unchecked) and draws no box.
          if (!item->data(Qt::CheckStateRole).isValid() || item->checkState() != st) item->setCheckState(st);
        }
      }
      if (lb.MultiSelect) {
        for (int i = 0; i < q->count(); ++i)
          if (q->item(i)->isSelected() != lb.Selected(i)) q->item(i)->setSelected(lb.Selected(i));
      } else if (q->currentRow() != lb.ItemIndex) {
        q->setCurrentRow(lb.ItemIndex);
        if (lb.ItemIndex < 0) q->clearSelection();
      }
      if (lb.ItemIndex >= 0 && lb.ItemIndex < q->count()) q->scrollToItem(q->item(lb.ItemIndex));
      break;
    }
    case K::StringGrid: {
      auto& g = static_cast<ui::StringGrid&>(c);
      auto* t = static_cast<QTableWidget*>(w);
      if (revisionMoved(g.Revision())) {
        t->setColumnCount(g.ColCount());
        t->setRowCount(g.RowCount());
        QColor fixed = t->palette().color(QPalette::Button);
        for (int r = 0; r < g.RowCount(); ++r)
          for (int col = 0; col < g.ColCount(); ++col) {
            auto* item = t->item(r, col);
            if (!item) {
              item = new QTableWidgetItem;
              t->setItem(r, col, item);
            }
            QString text = ToQt(g.Cell(col, r));
            if (item->text() != text) item->setText(text);
            bool isFixed = r < g.FixedRows || col < g.FixedCols;
            Qt::ItemFlags fl = Qt::ItemIsEnabled | (isFixed ? Qt::NoItemFlags : Qt::ItemIsSelectable);
            if (g.Editing && !isFixed) fl |= Qt::ItemIsEditable;
            item->setFlags(fl);
            if (isFixed) item->setBackground(fixed);
          }
        for (int col = 0; col < g.ColCount(); ++col) {
          int width = col < static_cast<int>(g.ColWidths.size()) && g.ColWidths[static_cast<size_t>(col)] > 0
                          ? g.ColWidths[static_cast<size_t>(col)]
                          : g.DefaultColWidth;
          t->setColumnWidth(col, width);
        }
      }
      if (t->currentRow() != g.Row || t->currentColumn() != g.Col) t->setCurrentCell(g.Row, g.Col);
      break;
    }
    case K::Memo: {
      auto& m = static_cast<ui::Memo&>(c);
      auto* q = static_cast<QPlainTextEdit*>(w);
      q->setReadOnly(m.ReadOnly);
      q->setLineWrapMode(m.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      if (revisionMoved(m.Lines.Revision())) {
        std::string text;
        for (int i = 0; i < m.Lines.Count(); ++i) text += (i ? "\n" : "") + m.Lines[i];
        if (FromQt(q->toPlainText()) != text) q->setPlainText(ToQt(text));
      }
      break;
    }
    case K::GroupBox:
      static_cast<QGroupBox*>(w)->setTitle(PlainCaption(static_cast<ui::GroupBox&>(c).Caption));
      break;
    case K::PageControl: {
      auto& pc = static_cast<ui::PageControl&>(c);
      auto* tabs = static_cast<QTabWidget*>(w);
      for (size_t i = 0; i < pc.Sheets().size(); ++i) {
        ui::TabSheet* t = pc.Sheets()[i];
        tabs->setTabText(static_cast<int>(i), ToQt(t->Caption));
        tabs->setTabVisible(static_cast<int>(i), t->TabVisible && t->Visible);
        tabs->setTabEnabled(static_cast<int>(i), t->Enabled);
      }
      if (tabs->currentIndex() != pc.ActivePageIndex) tabs->setCurrentIndex(pc.ActivePageIndex);
      break;
    }
    case K::ProgressBar: {
      auto& p = static_cast<ui::ProgressBar&>(c);
      auto* q = static_cast<QProgressBar*>(w);
      // An empty range would turn the bar into a busy indicator; a bar at its start shows no
      // "0%", which would read as work that has not begun.
      q->setRange(p.Min, std::max(p.Max, p.Min + 1));
      q->setValue(std::clamp(p.Position, p.Min, std::max(p.Max, p.Min + 1)));
      q->setTextVisible(p.Position > p.Min);
      break;
    }
    case K::Image: {
      auto& im = static_cast<ui::Image&>(c);
      auto* q = static_cast<QLabel*>(w);
      if (v.images[&c] != im.FileName) {
        v.images[&c] = im.FileName;
        q->setPixmap(im.FileName.empty() ? QPixmap()
                                         : QPixmap(QString::fromStdString(platform::os::ToSystemPath(im.FileName))));
      }
      q->setScaledContents(im.Stretch);
      break;
    }
    case K::PaintBox: {
      auto& pb = static_cast<ui::PaintBox&>(c);
      auto* scroll = static_cast<QScrollArea*>(w);
      QWidget* area = scroll->widget();
      if (area->minimumSize() != QSize(pb.Width, pb.Height)) {
        area->setMinimumSize(pb.Width, pb.Height);
        // A smaller picture shrinks the scrolled area too, not only a larger one grows it.
        area->resize(scroll->viewport()->size().expandedTo(area->minimumSize()));
      }
      if (revisionMoved(pb.Revision())) area->update();
      break;
    }
    case K::MainMenu:
      w->hide();
      break;
    case K::MenuItem:
    case K::TabSheet:
    case K::Panel:
      break;
  }
}

void QtBackend::Impl::SyncView(View& v) {
  Guard g(syncing);
  ui::Form& f = *v.form;
  QString title = ToQt(f.Caption);
  if (v.dlg->windowTitle() != title) v.dlg->setWindowTitle(title);
  for (ui::Control* c : f.Controls()) {
    auto it = v.widgets.find(c);
    if (it != v.widgets.end()) SyncControl(v, *c, it->second);
  }
  // A submenu whose items are all disabled is disabled itself: opening it would offer nothing.
  std::function<bool(const ui::MenuItem*)> valaszthato = [&](const ui::MenuItem* m) {
    if (!m->Enabled || !m->Visible || m->Caption == "-") return false;
    if (m->Items().empty()) return true;
    for (const ui::MenuItem* child : m->Items())
      if (valaszthato(child)) return true;
    return false;
  };
  std::map<const ui::Control*, QString> betus;
  if (f.Menu) {
    QStringList felso;
    for (const ui::MenuItem* m : f.Menu->Items()) felso << ToQt(m->Caption);
    felso = MenuBetuk(felso);
    for (qsizetype i = 0; i < felso.size(); ++i) betus[f.Menu->Items()[static_cast<size_t>(i)]] = felso[i];
  }
  for (auto& [c, a] : v.actions) {
    auto* m = static_cast<const ui::MenuItem*>(c);
    const auto b = betus.find(c);
    const QString felirat = b != betus.end() ? b->second : ToQt(m->Caption);
    if (a->text() != felirat) a->setText(felirat);
    a->setEnabled(m->Items().empty() ? m->Enabled : valaszthato(m));
    a->setVisible(m->Visible);
    if (m->Checked) a->setCheckable(true);
    if (a->isCheckable()) a->setChecked(m->Checked);
  }
  if (f.ActiveControl() != v.focus) {
    v.focus = f.ActiveControl();
    if (v.focus) {
      auto it = v.widgets.find(v.focus);
      if (it != v.widgets.end()) {
        QWidget* w = it->second;
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->isEditable()) w = cb->lineEdit();
        w->setFocus(Qt::OtherFocusReason);
        if (v.focus->GetKind() == ui::Kind::Edit && static_cast<const ui::Edit*>(v.focus)->AutoSelect)
          static_cast<QLineEdit*>(w)->selectAll();
      }
    }
  }
}

bool QtBackend::Impl::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress || syncing) return false;
  auto it = keyTargets.find(o);
  if (it == keyTargets.end()) return false;
  ui::Control& c = *it->second;
  auto* ke = static_cast<QKeyEvent*>(e);
  int vk = VirtualKey(ke->key());
  char ch = CharOf(ke, vk);
  if (!vk && !ch) return false;
  ui::Shift shift{(ke->modifiers() & Qt::ShiftModifier) != 0, (ke->modifiers() & Qt::ControlModifier) != 0,
                  (ke->modifiers() & Qt::AltModifier) != 0};
  if (ke->key() == Qt::Key_Backtab) shift.shift = true;
  QPointer<QObject> alive(o);
  auto left = ui::input::Key(c, vk, shift, ch);
  if (!alive) return true;
  if (ch) {
    if (!left.ch) return true;
    if (left.ch != ch) {
      // A handler put another character in place of the typed one.
      if (auto* le = qobject_cast<QLineEdit*>(o)) le->insert(ToQt(std::string(1, left.ch)));
      return true;
    }
    if (auto* le = qobject_cast<QLineEdit*>(o);
        le && c.GetKind() == ui::Kind::Edit && static_cast<unsigned char>(ch) >= 32 && KihagyottHelyek(*le, c, ch))
      return true;
  } else if (vk && !left.key) {
    return true;
  }
  if (vk == ui::VK_RETURN) {
    if (c.GetKind() == ui::Kind::Button) {
      ui::input::Click(c);
      return true;
    }
    // An editable memo starts a new line; a grid commits its cell; elsewhere Enter only did
    // what the handlers and the default button made of it.
    return !((c.GetKind() == ui::Kind::Memo && !static_cast<ui::Memo&>(c).ReadOnly) ||
             c.GetKind() == ui::Kind::StringGrid);
  }
  if (vk == ui::VK_ESCAPE) return c.GetKind() != ui::Kind::StringGrid;
  // An Alt letter that is no button's letter must not type the letter into a field (Alt+R in the
  // postcode filter, whose "Rendben" has none). AltGr, which types "@" and the like, comes as
  // Ctrl+Alt or as no Alt at all, and still types.
  const auto mod = ke->modifiers();
  if ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier) && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) &&
      (qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)))
    return true;
  return false;
}

void QtBackend::Impl::FocusChanged(QWidget* now) {
  if (syncing || !now) return;
  ui::Control* c = ControlOf(now);
  if (!c) return;
  auto vit = views.find(&c->Owner());
  if (vit == views.end()) return;
  vit->second->focus = c;
  if (c->Owner().ActiveControl() != c && !ui::input::Focus(*c)) {
    // A click that was to leave the field for a button gets its press after this refusal,
    // whose message took the release: the button must not stay pressed.
    if (auto* gomb = qobject_cast<QAbstractButton*>(now)) {
      QPointer<QAbstractButton> p(gomb);
      QTimer::singleShot(0, gomb, [p] {
        if (p) p->setDown(false);
      });
    }
    return;
  }
  // A field that selects its text on entry selects what it holds once entered: a text its
  // OnEnter proposed (a folder name from the tax number) is typed over, not added to. Entered by
  // a click, the click places the cursor after the focus has come, so the selection follows it.
  if (auto* le = qobject_cast<QLineEdit*>(now);
      le && c->GetKind() == ui::Kind::Edit && static_cast<ui::Edit*>(c)->AutoSelect && c->Focused()) {
    le->selectAll();
    QPointer<QLineEdit> p(le);
    QTimer::singleShot(0, le, [p] {
      if (p && p->hasFocus()) p->selectAll();
    });
    return;
  }
  // A click behind the input of a masked field would leave the cursor where nothing can be
  // typed: it goes to where the input ends (once the click has placed it).
  if (auto* le = qobject_cast<QLineEdit*>(now); le && c->GetKind() == ui::Kind::Edit &&
                                                 !static_cast<ui::Edit*>(c)->EditMask.empty()) {
    QPointer<QLineEdit> p(le);
    auto* e = static_cast<ui::Edit*>(c);
    QTimer::singleShot(0, le, [p, e] {
      if (p && p->hasFocus() && !p->hasSelectedText() && p->cursorPosition() > BemenetVege(*e, p))
        p->setCursorPosition(BemenetVege(*e, p));
    });
  }
}

// ---- hints ----

namespace {
constexpr int kHintKesleltetes = 500;   // ms from resting on a control to its hint
constexpr int kHintIdotartam = 5000;    // ms a hint stays

class HintStilus final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintKesleltetes;
    // Alt released alone puts the focus on the menu bar, as desktop programs do.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
  // A text as tall as its box was clipped to the box, and with it the accent above a capital,
  // which reaches above the font's ascent: the room EkezetHely leaves above it stayed empty.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override {
    QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, pal, enabled, text, textRole);
  }
};

// Shows every hint of the program for the same time, whatever the length of its text.
class HintIdozito final : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::ToolTip || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->toolTip().isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip(), w, {}, kHintIdotartam);
    return true;
  }
};

// The accent of a capital (the dots of "Ö", the double stroke of "Ő") reaches above the ascent
// the desktop's fonts report. A label is as tall as that ascent and its descent, so it cut the
// accent off and "Ön" read as "On" in labels and message boxes, while buttons, with room around
// their text, showed it. Every label of the program gets the room its font's accents need above
// the text, whoever made it (our windows, a message box, an input box), and as much below, so that
// a text centred beside a field stays where it was.
class EkezetHely final : public QObject {
 public:
  static int Fole(const QFont& font) {
    const QFontMetrics fm(font);
    return std::max(0, -fm.tightBoundingRect(QString::fromUtf16(u"ÁÉÍÓÖŐÚÜŰ")).top() - fm.ascent() + 1);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Polish && e->type() != QEvent::FontChange) return false;
    auto* l = qobject_cast<QLabel*>(o);
    if (!l) return false;
    const int volt = l->property(kTulajdonsag).toInt();
    const int kell = Fole(l->font());
    if (kell != volt) {
      QMargins m = l->contentsMargins();
      m.setTop(m.top() - volt + kell);
      m.setBottom(m.bottom() - volt + kell);
      l->setContentsMargins(m);
      l->setProperty(kTulajdonsag, kell);
    }
    return false;
  }

 private:
  static constexpr const char* kTulajdonsag = "salvixEkezetHely";
};
}  // namespace

// ---- QtBackend ----

QtBackend::QtBackend() : d_(std::make_unique<Impl>()) {
  d_->owner = this;
  if (d_->translator.load(QLocale(QLocale::Hungarian), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&d_->translator);
  QObject::connect(qApp, &QApplication::focusChanged, d_.get(), [this](QWidget*, QWidget* now) { d_->FocusChanged(now); });
  if (!dynamic_cast<HintStilus*>(QApplication::style())) QApplication::setStyle(new HintStilus);
  static HintIdozito hintek;
  qApp->removeEventFilter(&hintek);
  qApp->installEventFilter(&hintek);
  static EkezetHely ekezetek;
  qApp->removeEventFilter(&ekezetek);
  qApp->installEventFilter(&ekezetek);
  ui::SetFormBackend(this);
  ui::SetMessageBackend(this);
  // The print preview prints on the system's printers (a PDF file among them).
  NyomtatoTelepites();
}

QtBackend::~QtBackend() {
  NyomtatoEltavolitas();
  ui::SetFormBackend(nullptr);
  ui::SetMessageBackend(nullptr);
  for (auto& [f, v] : d_->views) delete v->dlg;
  d_->views.clear();
  QCoreApplication::removeTranslator(&d_->translator);
}

QDialog* QtBackend::Dialog(ui::Form& f) { return d_->Ensure(f).dlg; }

QWidget* QtBackend::Widget(const ui::Control& c) const {
  auto vit = d_->views.find(&c.Owner());
  if (vit == d_->views.end()) return nullptr;
  auto it = vit->second->widgets.find(&c);
  return it == vit->second->widgets.end() ? nullptr : it->second;
}

void QtBackend::RunModal(ui::Form& f) {
  View& v = d_->Ensure(f);
  if (!v.geometry.isEmpty()) v.dlg->restoreGeometry(v.geometry);
  d_->SyncView(v);
  v.focus = nullptr;
  d_->SyncView(v);
  v.dlg->setWindowModality(Qt::ApplicationModal);
  v.dlg->inExec = true;
  AktivAblakVisszaado nyito;
  v.dlg->exec();
  v.dlg->inExec = false;
  // The window system closed the dialog behind the layer's back: the window is closed.
  if (f.Showing()) f.Hide();
  // A closed window keeps its controls' values, not its widgets: the grid of a large office's
  // lines would otherwise stay in memory for the rest of the day, a window type after another.
  // They are built again from the controls at its next showing, where it stood.
  if (!f.Showing()) d_->Elengedes(f, true);
}

void QtBackend::Show(ui::Form& f) {
  View& v = d_->Ensure(f);
  if (!v.geometry.isEmpty()) v.dlg->restoreGeometry(v.geometry);
  d_->SyncView(v);
  // A window shown during a run is the only one taking input, so a click elsewhere cannot
  // start a second run inside the first.
  v.dlg->setWindowModality(Qt::ApplicationModal);
  v.dlg->show();
  QCoreApplication::processEvents();
}

void QtBackend::Closed(ui::Form& f) {
  auto it = d_->views.find(&f);
  if (it == d_->views.end()) return;
  FormDialog* dlg = it->second->dlg;
  if (dlg->isVisible()) it->second->geometry = dlg->saveGeometry();
  if (dlg->inExec) dlg->done(f.ModalResult);
  else dlg->hide();
}

void QtBackend::Sync(ui::Form& f) {
  auto it = d_->views.find(&f);
  if (it != d_->views.end()) d_->SyncView(*it->second);
}

void QtBackend::Repaint(ui::Form& f) {
  Sync(f);
  QCoreApplication::processEvents();
}

void QtBackend::Destroyed(ui::Form& f) { d_->Elengedes(f, false); }

// ---- message boxes ----

namespace {
QWidget* ActiveParent() { return QApplication::activeModalWidget(); }

// A message or a question that comes up as a field is left (a check, "Állíthatom ...?") opens
// under the fingers of a clerk who types on: the keys already typed belong to the fields after
// it, yet the box would take them (or the window it blocks would drop them). They are held
// while the box is asked and typed again, in order, once it is answered. Clicks queued in that
// moment would land in a window the box is about to block, and are dropped as the box would.
class ElotreGepelt final : public QObject {
 public:
  ElotreGepelt() {
    if (mely_++ > 0) return;   // the outer question holds them already
    qApp->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
  }
  ~ElotreGepelt() override {
    --mely_;
    for (auto& b : billentyuk_)
      if (b.cel)
        QCoreApplication::postEvent(b.cel, new QKeyEvent(b.tipus, b.kod, b.modositok, b.szoveg, b.ismetelt));
  }
  ElotreGepelt(const ElotreGepelt&) = delete;
  ElotreGepelt& operator=(const ElotreGepelt&) = delete;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Typed again into the window, whose focus is then where the clerk has got to.
        QObject* cel = o;
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window()->windowHandle()) cel = w->window()->windowHandle();
        billentyuk_.push_back({cel, k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat()});
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        return false;
    }
  }

 private:
  struct Billentyu {
    QPointer<QObject> cel;
    QEvent::Type tipus;
    int kod;
    Qt::KeyboardModifiers modositok;
    QString szoveg;
    bool ismetelt;
  };
  std::vector<Billentyu> billentyuk_;
  static inline int mely_ = 0;
};

// A box is as wide as its text; a short text under a longer title would cut the title in the
// title bar. A spacer keeps the box wide enough for the title and the bar's buttons (within the
// screen).
void CimetKiferesz(QDialog& box) {
  int szeles = CimSzelesseg(box.windowTitle());
  if (QScreen* screen = box.screen()) szeles = std::min(szeles, screen->availableGeometry().width());
  auto* tarto = new QSpacerItem(szeles, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(tarto, grid->rowCount(), 0, 1, grid->columnCount());
  else if (box.layout())
    box.layout()->addItem(tarto);
  else delete tarto;
}

// The program's texts break their lines with a carriage return, which a label runs together.
QString DobozSzoveg(const std::string& text) {
  QString szoveg = ToQt(text);
  szoveg.replace("\r\n", "\n").replace('\r', '\n');
  return szoveg;
}

// A message box's text is a plain label: one the mouse may select is drawn clipped to its lines,
// and the accent above a capital ("Ön") was cut off.
void DobozElrendezes(QMessageBox& box) {
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  CimetKiferesz(box);
  // Lines as wide as the box wraps can still make it taller than the screen, its buttons below
  // the bottom edge: the text then scrolls within the part of the screen left for it.
  QScreen* screen = box.screen();
  auto* cimke = box.findChild<QLabel*>("qt_msgbox_label");
  auto* racs = qobject_cast<QGridLayout*>(box.layout());
  if (!screen || !cimke || !racs) return;
  // The box wraps a line wider than the screen allows only as it is shown: the height is worked
  // out here with the lines wrapped at the width the text will have.
  const QRect kepernyo = screen->availableGeometry();
  const QFontMetrics fm(cimke->font());
  const QString szoveg = cimke->text();
  // A message box makes itself no wider than 1000 pixels (and 480 less than the screen) when it is
  // shown, cutting off what stands further right: the text, and the scroll bar beside it when it
  // scrolls, stay within that beside the icon and the margins.
  const int dobozHatar = kepernyo.width() <= 1024 ? kepernyo.width() : std::min(kepernyo.width() - 480, 1000);
  int melle = racs->contentsMargins().left() + racs->contentsMargins().right() + 16;
  if (auto* ikon = box.findChild<QLabel*>("qt_msgboxex_icon_label"); ikon && !ikon->pixmap().isNull())
    melle += ikon->sizeHint().width() + std::max(racs->horizontalSpacing(), 0);
  const int savos = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  const int szeles = std::min({kepernyo.width() * 3 / 5, dobozHatar - melle - savos,
                               fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, szoveg).width() + 8});
  const int magas = fm.boundingRect(QRect(0, 0, szeles, 1 << 20), Qt::TextWordWrap, szoveg).height();
  constexpr int kKeret = 160;  // title bar, margins and the row of buttons
  const int hely = kepernyo.height() * 3 / 4;
  if (magas + kKeret <= hely) {
    // A box wraps its text at half the screen, however much room there is beside it: a listed
    // item ("…, elküldve 0 Ft") would break over two lines and read as two. The text is as wide
    // as its widest line, within what the box may take.
    cimke->setMinimumWidth(szeles);
    return;
  }
  int sor = 0, oszlop = 0, sorok = 0, oszlopok = 0;
  const int index = racs->indexOf(cimke);
  if (index < 0) return;
  racs->getItemPosition(index, &sor, &oszlop, &sorok, &oszlopok);
  racs->removeWidget(cimke);
  cimke->hide();
  // The box lays its own label out again as it is shown, unwrapped: one of its own would be cut
  // at the right in the scrolled area. The scrolled text is a label of this box's own, as wide as
  // the area shows and as tall as its wrapped lines.
  auto* sajat = new QLabel(szoveg);
  sajat->setObjectName("DobozSzoveg");
  sajat->setFont(cimke->font());
  sajat->setTextFormat(cimke->textFormat());
  sajat->setTextInteractionFlags(Qt::NoTextInteraction);
  sajat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sajat->setWordWrap(true);
  QSizePolicy igazodo(QSizePolicy::Ignored, QSizePolicy::Preferred);
  igazodo.setHeightForWidth(true);
  sajat->setSizePolicy(igazodo);
  auto* gorgeto = new QScrollArea(&box);
  gorgeto->setObjectName("DobozGorgeto");
  gorgeto->setFrameShape(QFrame::NoFrame);
  gorgeto->setWidgetResizable(true);
  gorgeto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gorgeto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  gorgeto->setWidget(sajat);
  gorgeto->setFixedWidth(szeles + savos);
  gorgeto->setFixedHeight(hely - kKeret);
  racs->addWidget(gorgeto, sor, oszlop, sorok, oszlopok);
}
}

void QtBackend::ShowMessage(const std::string& text) {
  ElotreGepelt tartva;
  AktivAblakVisszaado nyito;
  QMessageBox box(ActiveParent());
  box.setWindowTitle("Salvix");
  box.setText(DobozSzoveg(text));
  box.setIcon(QMessageBox::NoIcon);
  auto* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  DobozElrendezes(box);
  box.exec();
}

namespace {
bool Kerdes(QWidget* szulo, const std::string& text, bool alapNem) {
  // Answered, the box leaves the keyboard with nobody on some window systems: the window that
  // asked gets it back, or its next Alt letter would do nothing until a click.
  AktivAblakVisszaado nyito;
  QMessageBox box(szulo);
  box.setWindowTitle(ToQt("Megerősítés"));
  box.setText(DobozSzoveg(text));
  box.setIcon(QMessageBox::Question);
  auto* igen = box.addButton(ToQt("&Igen"), QMessageBox::YesRole);
  auto* nem = box.addButton(ToQt("&Nem"), QMessageBox::NoRole);
  box.setDefaultButton(alapNem ? nem : igen);
  box.setEscapeButton(nem);
  DobozElrendezes(box);
  box.exec();
  return box.clickedButton() == igen;
}
}  // namespace

bool QtBackend::YesNo(const std::string& text) {
  ElotreGepelt tartva;
  return Kerdes(ActiveParent(), text, false);
}

bool QtBackend::YesNoDefaultNo(const std::string& text) {
  ElotreGepelt tartva;
  return Kerdes(ActiveParent(), text, true);
}

int QtBackend::Valasztas(const std::string& text, const std::vector<std::string>& gombok) {
  ElotreGepelt tartva;
  AktivAblakVisszaado nyito;
  QMessageBox box(ActiveParent());
  box.setWindowTitle(ToQt("Megerősítés"));
  box.setText(DobozSzoveg(text));
  box.setIcon(QMessageBox::Question);
  std::vector<QPushButton*> b;
  for (size_t i = 0; i < gombok.size(); ++i)
    b.push_back(box.addButton(ToQt(gombok[i]), i + 1 == gombok.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  if (!b.empty()) {
    box.setDefaultButton(b.back());
    box.setEscapeButton(b.back());
  }
  DobozElrendezes(box);
  box.exec();
  for (size_t i = 0; i < b.size(); ++i)
    if (box.clickedButton() == b[i]) return static_cast<int>(i);
  return static_cast<int>(gombok.size()) - 1;
}

bool QtBackend::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return Bevitel(caption, prompt, value, false);
}

bool QtBackend::InputPassword(const std::string& caption, const std::string& prompt, std::string& value) {
  return Bevitel(caption, prompt, value, true);
}

bool QtBackend::Bevitel(const std::string& caption, const std::string& prompt, std::string& value, bool rejtett) {
  AktivAblakVisszaado nyito;
  QInputDialog dlg(ActiveParent());
  if (rejtett) dlg.setTextEchoMode(QLineEdit::Password);
  dlg.setWindowTitle(ToQt(caption));
  dlg.setLabelText(DobozSzoveg(prompt));
  dlg.setTextValue(ToQt(value));
  dlg.setOkButtonText("OK");
  dlg.setCancelButtonText(ToQt("Mégse"));
  (void)dlg.minimumSizeHint();   // lays the box out, so that it has its layout
  CimetKiferesz(dlg);
  if (dlg.exec() != QDialog::Accepted) return false;
  value = FromQt(dlg.textValue());
  return true;
}

bool QtBackend::ChooseFile(ui::FileChoice kind, const std::string& title, const std::string& filter,
                           std::string& name) {
  AktivAblakVisszaado nyito;
  // "Leírás|*.txt;*.csv|Minden fájl|*.*" becomes "Leírás (*.txt *.csv);;Minden fájl (*.*)".
  QStringList parts = ToQt(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    filters << (parts[i].contains('(') ? parts[i].section('(', 0, 0).trimmed() : parts[i]) + " (" + pattern + ")";
  }
  QString start = name.empty() ? QString() : QString::fromStdString(platform::os::ToSystemPath(name));
  QString chosen;
  auto opts = QFileDialog::DontUseNativeDialog;
  switch (kind) {
    case ui::FileChoice::Open:
      chosen = QFileDialog::getOpenFileName(ActiveParent(), ToQt(title), start, filters.join(";;"), nullptr, opts);
      break;
    case ui::FileChoice::Save:
      chosen = QFileDialog::getSaveFileName(ActiveParent(), ToQt(title), start, filters.join(";;"), nullptr, opts);
      break;
    case ui::FileChoice::Folder:
      chosen = QFileDialog::getExistingDirectory(ActiveParent(), ToQt(title), start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
      break;
  }
  if (chosen.isEmpty()) return false;
  name = platform::Utf8ToCp1250(chosen.toStdString());
  return true;
}

void RegisterPainter(const std::string& key, Painter painter) { Painters()[key] = std::move(painter); }

}  // namespace uiqt
