#pragma once
// The Qt desktop backend of the window layer: every ui::Form becomes a QDialog built from its
// declared layout, shown modally with exec(); controls and widgets are kept in step both ways
// (user input goes through ui::input, so every event runs through ui::Dispatch; after each
// event the widgets take the controls' values). Message boxes, questions, input boxes and file
// choices become QMessageBox, QInputDialog and QFileDialog with Hungarian buttons.
//
// Windows-1250 texts meet QString only here (ToQt / FromQt).
//
// Start-up in app/ (a QApplication must exist first):
//   QApplication a(argc, argv);
//   uiqt::QtBackend qt;          // installs itself as form and message backend
//   ... ui::Ablak<TFoform>().ShowModal();
//   ui::AblakokTorlese();        // windows go before the backend and the application
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "ui/Form.h"
#include "ui/Messages.h"

class QDialog;
class QPainter;
class QWidget;

namespace uiqt {

QString ToQt(const std::string& cp1250);
std::string FromQt(const QString& s);

class QtBackend final : public ui::FormBackend, public ui::MessageBackend {
 public:
  // Installs itself (and the system's printers for the print preview); the destructor puts the
  // headless backends back.
  QtBackend();
  ~QtBackend() override;

  // ui::FormBackend
  void RunModal(ui::Form& f) override;
  void Show(ui::Form& f) override;
  void Closed(ui::Form& f) override;
  void Sync(ui::Form& f) override;
  void Repaint(ui::Form& f) override;
  void Destroyed(ui::Form& f) override;

  // ui::MessageBackend
  void ShowMessage(const std::string& text) override;
  bool YesNo(const std::string& text) override;
  bool YesNoDefaultNo(const std::string& text) override;
  int Valasztas(const std::string& text, const std::vector<std::string>& gombok) override;
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool InputPassword(const std::string& caption, const std::string& prompt, std::string& value) override;
  bool ChooseFile(ui::FileChoice kind, const std::string& title, const std::string& filter,
                  std::string& name) override;

  // The dialog of a window, built on first use (tests render it without showing it modally).
  QDialog* Dialog(ui::Form& f);
  // The widget standing for a control; nullptr before the window's dialog is built.
  QWidget* Widget(const ui::Control& c) const;

  struct Impl;

 private:
  bool Bevitel(const std::string& caption, const std::string& prompt, std::string& value, bool rejtett);
  std::unique_ptr<Impl> d_;
};

// Custom painting of paint boxes from the Qt side (the print preview paints its pages with
// QPainter): a paint box whose PaintBox::Custom names a registered painter is painted by it
// instead of its OnPaint. `size` is the widget's size in pixels.
using Painter = std::function<void(QPainter& p, ui::PaintBox& box, int width, int height)>;
void RegisterPainter(const std::string& key, Painter painter);

}  // namespace uiqt
