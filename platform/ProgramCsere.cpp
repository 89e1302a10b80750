#include "platform/ProgramCsere.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Os.h"

namespace platform {

int ProgramCsere(const std::string& uj, const std::string& cel, const std::string& regi) {
  const std::string u = os::ToSystemPath(uj);
  const std::string c = os::ToSystemPath(cel);
  const std::string r = os::ToSystemPath(regi);
  struct stat st {};
  if (::stat(u.c_str(), &st) < 0) return errno;
  // Whoever may read the program may run it.
  mode_t mod = st.st_mode & 07777;
  if (mod & S_IRUSR) mod |= S_IXUSR;
  if (mod & S_IRGRP) mod |= S_IXGRP;
  if (mod & S_IROTH) mod |= S_IXOTH;
  if (::chmod(u.c_str(), mod) < 0) return errno;
  if (::access(c.c_str(), F_OK) == 0) {
    if (::unlink(r.c_str()) < 0 && errno != ENOENT) return errno;
    if (::link(c.c_str(), r.c_str()) < 0) return errno;
  }
  if (int e = os::RenameFile(uj, cel)) return e;
  return os::SyncDir(os::DirName(cel));
}

bool LevalasztottInditas(const std::string& program, const std::string& mappa) {
  const std::string p = os::ToSystemPath(program);
  const std::string m = os::ToSystemPath(mappa);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // A grandchild in a session of its own: nothing of this program waits for it.
    ::setsid();
    if (::fork() != 0) ::_exit(0);
    if (::chdir(m.c_str()) < 0) ::_exit(127);
    char* const argv[] = {const_cast<char*>(p.c_str()), nullptr};
    ::execv(p.c_str(), argv);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace platform
