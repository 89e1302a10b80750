#pragma once
// "This file variable is open for this block": however the block is left, the file is closed.
//
//   DOLGOZOKnyitas();
//   OpenForBlock nyitva(DOLGOZOKfile);
//   ... read and write ...
//   nyitva.Close();   // the normal end: a failing close is an I/O error like any other
//
// The normal end closes through Close(), which raises a failing close like every other I/O
// operation. The destructor closes only what is still open, that is on the way out of an error
// (or where a block did not close by hand), and never throws: a close that fails while another
// error is already leaving the block would end the program, so the error that is on its way is
// the one the operator sees. Works for every file variable with IsOpen() and Close().
#include <exception>

template <class F>
class OpenForBlock {
 public:
  explicit OpenForBlock(F& f) : f_(f) {}
  ~OpenForBlock() {
    if (!f_.IsOpen()) return;
    try {
      f_.Close();
    } catch (...) {
    }
  }
  OpenForBlock(const OpenForBlock&) = delete;
  OpenForBlock& operator=(const OpenForBlock&) = delete;

  // Closes the file now; a failing close raises its IoError.
  void Close() { f_.Close(); }

 private:
  F& f_;
};
