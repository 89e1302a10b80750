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

// A printer port: nullptr and `err` set when it cannot be opened. A port is never created: a
// missing device is a missing printer, not a new file (ENOENT), and a plain file in /dev is a
// leftover, not a printer (ENODEV). `target` is Windows-1250.
std::unique_ptr<PrinterOutput> OpenPrinterOutput(const std::string& target, int& err, int writeTimeoutMs = 10000);
// A file that takes the output instead of a printer: created, or emptied when it exists.
std::unique_ptr<PrinterOutput> OpenPrinterFile(const std::string& path, int& err);

}  // namespace platform
