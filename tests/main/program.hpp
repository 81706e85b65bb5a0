#pragma once
// The built program run as a user runs it: a child process in a folder of
// its own, its keyboard a pipe of the lines given, under a file-size limit
// with SIGXFSZ at its default disposition, as a shell with `ulimit -f`
// leaves it. The test process may hold the signal ignored (filesizelimit),
// and an ignored signal stays ignored across exec: the child resets it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

struct programrun {
  int status = -1;  // the exit status, -1 when it did not exit
  int signal = 0;   // the signal that ended it, 0 when it exited
  std::string out;  // what it wrote to its standard output and error
};

// Runs TOLVEK_EXECUTABLE in `dir` with `keys` as its keyboard, headless
// (DISPLAY and TOLVEK_PAGE_DUMP taken out of the environment), with the
// variables of `env` set and files limited to `fsize` bytes.
inline programrun runprogram(const std::filesystem::path& dir, const std::string& keys, rlim_t fsize,
                             const std::vector<std::pair<std::string, std::string>>& env = {}) {
  programrun r;
  // Everything the child needs made before the fork: between fork and exec
  // it calls only what is safe there.
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "TOLVEK_PAGE_DUMP=", 17) != 0)
      vars.emplace_back(*e);
  for (const auto& [k, v] : env) vars.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string exe = TOLVEK_EXECUTABLE, where = dir.string();
  char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = fsize;

  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return r;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]), ::close(in[1]);
    return r;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    if (::chdir(where.c_str()) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0 || ::dup2(in[0], 0) < 0 ||
        ::dup2(out[1], 1) < 0 || ::dup2(out[1], 2) < 0)
      ::_exit(127);
    ::execve(exe.c_str(), argv, envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  if (pid < 0) {
    ::close(in[1]), ::close(out[0]);
    return r;
  }
  // The keys fit in the pipe: written whole before the output is read. A
  // child that ended first must not end the test with SIGPIPE.
  void (*pipesignal)(int) = ::signal(SIGPIPE, SIG_IGN);
  const std::size_t n = static_cast<std::size_t>(::write(in[1], keys.data(), keys.size()));
  ::signal(SIGPIPE, pipesignal);
  ::close(in[1]);
  if (n != keys.size()) r.out = "(keys not all written)\n";
  char buf[4096];
  for (ssize_t k; (k = ::read(out[0], buf, sizeof buf)) != 0;) {
    if (k < 0) {
      if (errno == EINTR) continue;
      break;
    }
    r.out.append(buf, static_cast<std::size_t>(k));
  }
  ::close(out[0]);
  int ws = 0;
  while (::waitpid(pid, &ws, 0) < 0)
    if (errno != EINTR) return r;
  if (WIFEXITED(ws)) r.status = WEXITSTATUS(ws);
  if (WIFSIGNALED(ws)) r.signal = WTERMSIG(ws);
  return r;
}
