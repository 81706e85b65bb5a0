#pragma once
// Code run as a user whom file permissions bind. Root passes them by, so a
// test run as root runs such code in a child process that becomes `nobody`,
// in a folder handed over to that user; run as any other user, the child
// stays that user. The child hands back a text, what the test compares,
// through a pipe: assertions made in the child would be lost with it.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct unprivilegedrun {
  std::string skip;                 // why no unprivileged user could be arranged ("" when one was)
  std::optional<std::string> said;  // what the code handed back; nullopt when the child failed
};

// Runs `code` in a child process as an unprivileged user, with `dir` (the
// test's working folder, the child's too) given to that user.
inline unprivilegedrun asunprivileged(const std::filesystem::path& dir,
                                      const std::function<std::string()>& code) {
  namespace fs = std::filesystem;
  unprivilegedrun r;
  const bool root = ::geteuid() == 0;
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (root) {
    const passwd* pw = ::getpwnam("nobody");
    if (!pw) {
      r.skip = "no user nobody on this machine";
      return r;
    }
    uid = pw->pw_uid;
    gid = pw->pw_gid;
    // Every folder above must let the user through.
    for (fs::path p = fs::canonical(dir).parent_path();; p = p.parent_path()) {
      struct stat st {};
      if (::stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) {
        r.skip = "folder " + p.string() + " is closed to nobody";
        return r;
      }
      if (p == p.root_path()) break;
    }
    if (::lchown(dir.c_str(), uid, gid) != 0) {
      r.skip = "folder " + dir.string() + " not handed over to nobody";
      return r;
    }
    for (const auto& f : fs::recursive_directory_iterator(dir)) (void)::lchown(f.path().c_str(), uid, gid);
  }
  int fds[2];
  if (::pipe(fds) != 0) return r;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0))
      ::_exit(77);
    std::string said;
    try {
      said = code();
    } catch (const std::exception& e) {
      said = std::string("exception: ") + e.what();
    } catch (...) {
      said = "exception";
    }
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(fds[1], said.data() + done, said.size() - done);
      if (n <= 0) ::_exit(1);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return r;
  }
  std::string said;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    said.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int ws = 0;
  while (::waitpid(pid, &ws, 0) < 0)
    if (errno != EINTR) break;
  if (WIFEXITED(ws) && WEXITSTATUS(ws) == 77)
    r.skip = "could not become nobody";
  else if (WIFEXITED(ws) && WEXITSTATUS(ws) == 0)
    r.said = said;
  return r;
}
