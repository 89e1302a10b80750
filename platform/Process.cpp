#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {

namespace {
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input, int timeoutMs) {
  ProcessResult r;
  if (argv.empty()) return r;
  int in[2], out[2], status[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return r;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]); ::close(in[1]);
    return r;
  }
  // Tells the parent whether exec worked: the pipe closes on a successful exec.
  if (::pipe2(status, O_CLOEXEC) != 0) {
    ::close(in[0]); ::close(in[1]); ::close(out[0]); ::close(out[1]);
    return r;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = ::fork();
  if (pid < 0) {
    for (int fd : {in[0], in[1], out[0], out[1], status[0], status[1]}) ::close(fd);
    return r;
  }
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::execvp(args[0], args.data());
    int e = errno;
    [[maybe_unused]] auto n = ::write(status[1], &e, sizeof e);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(status[1]);
  int execErr = 0;
  ssize_t n = ::read(status[0], &execErr, sizeof execErr);
  ::close(status[0]);
  int toChild = in[1], fromChild = out[0];
  if (n == static_cast<ssize_t>(sizeof execErr)) {
    CloseFd(toChild);
    CloseFd(fromChild);
    ::waitpid(pid, nullptr, 0);
    return r;
  }
  r.started = true;

  ::fcntl(toChild, F_SETFL, O_NONBLOCK);
  ::fcntl(fromChild, F_SETFL, O_NONBLOCK);
  // A child that ignores its input must not block us: never write to a pipe it cannot take.
  ::signal(SIGPIPE, SIG_IGN);
  size_t sent = 0;
  if (input.empty()) CloseFd(toChild);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (fromChild >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.timedOut = true;
      break;
    }
    pollfd fds[2];
    int nfds = 0;
    fds[nfds++] = {fromChild, POLLIN, 0};
    if (toChild >= 0) fds[nfds++] = {toChild, POLLOUT, 0};
    int pr = ::poll(fds, static_cast<nfds_t>(nfds), static_cast<int>(left.count()));
    if (pr < 0 && errno != EINTR) break;
    if (pr <= 0) continue;
    if (fds[0].revents) {
      char buf[4096];
      ssize_t got = ::read(fromChild, buf, sizeof buf);
      if (got > 0) r.output.append(buf, static_cast<size_t>(got));
      else if (got == 0 || (errno != EAGAIN && errno != EINTR)) CloseFd(fromChild);
    }
    if (nfds > 1 && fds[1].revents) {
      ssize_t put = ::write(toChild, input.data() + sent, input.size() - sent);
      if (put > 0) sent += static_cast<size_t>(put);
      else if (errno != EAGAIN && errno != EINTR) CloseFd(toChild);
      if (sent >= input.size()) CloseFd(toChild);
    }
  }
  CloseFd(toChild);
  CloseFd(fromChild);
  if (r.timedOut) ::kill(pid, SIGKILL);
  int st = 0;
  // After its output closed the child ends soon; the time limit still holds for the wait.
  for (;;) {
    pid_t w = ::waitpid(pid, &st, r.timedOut ? 0 : WNOHANG);
    if (w == pid) break;
    if (w < 0 && errno != EINTR) return r;
    if (std::chrono::steady_clock::now() >= deadline) {
      r.timedOut = true;
      ::kill(pid, SIGKILL);
      continue;
    }
    ::usleep(10000);
  }
  if (!r.timedOut && WIFEXITED(st)) r.exitCode = WEXITSTATUS(st);
  return r;
}

}  // namespace platform
