#include "platform/PrinterPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Os.h"
#include "platform/Process.h"

namespace platform {

namespace {

class DeviceOutput : public PrinterOutput {
 public:
  DeviceOutput(int fd, int timeoutMs) : fd_(fd), timeoutMs_(timeoutMs) {}
  ~DeviceOutput() override {
    if (fd_ >= 0) ::close(fd_);
  }
  int Write(const std::string& bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (put > 0) {
        done += static_cast<size_t>(put);
        continue;
      }
      if (put < 0 && errno == EINTR) continue;
      if (put < 0 && errno != EAGAIN) return errno;
      pollfd p{fd_, POLLOUT, 0};
      int pr = ::poll(&p, 1, timeoutMs_);
      if (pr == 0) return ETIMEDOUT;
      if (pr < 0 && errno != EINTR) return errno;
    }
    return 0;
  }
  int Close() override {
    int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_;
  int timeoutMs_;
};

class CupsOutput : public PrinterOutput {
 public:
  explicit CupsOutput(std::string queue) : queue_(std::move(queue)) {}
  int Write(const std::string& bytes) override {
    data_ += bytes;
    return 0;
  }
  int Close() override {
    if (data_.empty()) return 0;
    ProcessResult r = RunProcess({"lp", "-o", "raw", "-d", queue_}, data_);
    if (!r.started) return ENOENT;
    if (r.timedOut) return ETIMEDOUT;
    if (r.exitCode != 0) return EIO;
    data_.clear();
    return 0;
  }

 private:
  std::string queue_;
  std::string data_;
};

}  // namespace

std::unique_ptr<PrinterOutput> OpenPrinterOutput(const std::string& target, int& err, int writeTimeoutMs) {
  err = 0;
  const std::string cups = kCupsPrefix;
  if (target.compare(0, cups.size(), cups) == 0) {
    std::string queue = target.substr(cups.size());
    if (queue.empty()) {
      err = ENOENT;
      return nullptr;
    }
    return std::make_unique<CupsOutput>(queue);
  }
  if (target.empty()) {
    err = ENOENT;
    return nullptr;
  }
  const std::string path = os::ToSystemPath(target);
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && path.rfind("/dev/", 0) == 0)) {
    err = ENODEV;
    ::close(fd);
    return nullptr;
  }
  // A port that is a plain file elsewhere (a setting may name one) takes the printout alone.
  if (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
    err = errno;
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DeviceOutput>(fd, writeTimeoutMs);
}

std::unique_ptr<PrinterOutput> OpenPrinterFile(const std::string& path, int& err) {
  err = 0;
  int fd = ::open(os::ToSystemPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    err = errno;
    return nullptr;
  }
  return std::make_unique<DeviceOutput>(fd, 10000);
}

}  // namespace platform
