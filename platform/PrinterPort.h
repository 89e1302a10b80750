#pragma once
// A printer port of the raw printer output. The port is named by a setting: either a device or
// file path ("/dev/usb/lp0") or a raw CUPS queue ("cups:" + queue name), whose bytes are handed
// to `lp -o raw` when the output is closed. A device that does not take data within the time
// limit fails the write instead of hanging the program.
#include <memory>
#include <string>

namespace platform {

class PrinterOutput {
 public:
  virtual ~PrinterOutput() = default;
  virtual int Write(const std::string& bytes) = 0;   // 0 or an errno value
  virtual int Close() = 0;                           // 0 or an errno value
};

constexpr const char* kCupsPrefix = "cups:";

// nullptr and `err` set when the port cannot be opened. `target` is Windows-1250.
std::unique_ptr<PrinterOutput> OpenPrinterOutput(const std::string& target, int& err, int writeTimeoutMs = 10000);

}  // namespace platform
