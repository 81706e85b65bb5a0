#include "console/inoutlib/units.hpp"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace units {
namespace {

struct Entry {
  std::shared_ptr<Channel> ch;
  std::string name;
  bool ok = true;
};

std::map<int, Entry>& table() {
  static std::map<int, Entry> t;
  return t;
}

Entry* find(int unit) {
  auto it = table().find(unit);
  return it == table().end() ? nullptr : &it->second;
}

bool lost = false;

// Every regular file a unit was bound to since the start of the run.
std::vector<std::pair<dev_t, ino_t>>& seen() {
  static std::vector<std::pair<dev_t, ino_t>> s;
  return s;
}

// A unit whose written data did not all arrive. The standard streams'
// failures are no loss of a file.
void failed(int unit, Entry& e) {
  e.ok = false;
  if (unit != console && unit != keyboard) lost = true;
}

// The text up to the first line end, which is taken off with it. A CR ends a
// line as an LF does (files from old Macs), and CR LF is one line end.
std::string_view cutline(std::string_view& rest) {
  const auto e = rest.find_first_of("\r\n");
  if (e == std::string_view::npos) {
    const std::string_view line = rest;
    rest = {};
    return line;
  }
  const std::string_view line = rest.substr(0, e);
  const bool crlf = rest[e] == '\r' && e + 1 < rest.size() && rest[e + 1] == '\n';
  rest.remove_prefix(e + (crlf ? 2 : 1));
  return line;
}

}  // namespace

FileChannel::FileChannel(std::FILE* f, bool owned) : f_(f), owned_(owned) {
  // Catalogue files run to megabytes: a large buffer keeps writes cheap.
  if (owned_ && f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
  struct stat st {};
  if (f_ && ::fstat(::fileno(f_), &st) == 0 && S_ISREG(st.st_mode)) {
    identity_ = std::make_pair(st.st_dev, st.st_ino);
    if (owned_) size0_ = st.st_size;
  }
}

void FileChannel::fail(int err) {
  if (!failed_) err_ = err;
  failed_ = true;
}

std::string FileChannel::failure() const {
  return failed_ && err_ ? std::strerror(err_) : "";
}

FileChannel::~FileChannel() {
  if (owned_ && f_) std::fclose(f_);
  std::free(buf_);
}

std::optional<std::string> FileChannel::readline() {
  if (next_ < pending_.size()) {
    std::string_view rest(pending_);
    rest.remove_prefix(next_);
    const std::string_view line = cutline(rest);
    next_ = pending_.size() - rest.size();
    return std::string(line);
  }
  if (!f_) return std::nullopt;
  ssize_t n = ::getline(&buf_, &cap_, f_);
  if (n < 0) return std::nullopt;
  if (n > 0 && buf_[n - 1] == '\n') --n;
  std::string_view piece(buf_, static_cast<size_t>(n));
  if (!std::memchr(buf_, '\r', piece.size())) return std::string(piece);
  // A piece up to an LF may hold several CR-ended lines: the first now,
  // the others at the next calls.
  const std::string_view line = cutline(piece);
  pending_.assign(piece);
  next_ = 0;
  return std::string(line);
}

bool FileChannel::write(std::string_view text) {
  if (!f_ || failed_) return false;
  // A file the channel owns is used by this thread alone: no lock per line.
  const std::size_t n = owned_ ? ::fwrite_unlocked(text.data(), 1, text.size(), f_)
                               : std::fwrite(text.data(), 1, text.size(), f_);
  if (!text.empty() && n != text.size()) fail(errno);
  if (!failed_) taken_ += static_cast<long long>(n);
  return !failed_;
}

bool FileChannel::flush() {
  if (!f_) return false;
  if (std::fflush(f_) != 0) fail(errno);
  return !failed_;
}

bool FileChannel::close() {
  if (!f_) return !failed_;
  bool good = flush();
  if (owned_) {
    if (std::fclose(f_) != 0) {
      fail(errno);
      good = false;
    }
    f_ = nullptr;
  }
  return good && !failed_;
}

bool FileChannel::rewind() {
  if (!f_ || std::fseek(f_, 0, SEEK_SET) != 0) return false;
  // Reading goes on after the end of the file that was met before.
  std::clearerr(f_);
  // The CR-ended lines taken ahead come again from the file.
  pending_.clear();
  next_ = 0;
  return true;
}

std::optional<long long> FileChannel::unwritten() {
  struct stat st {};
  if (!f_ || size0_ < 0 || ::fstat(::fileno(f_), &st) != 0) return std::nullopt;
  return taken_ - (st.st_size - size0_);
}

bool FileChannel::cutback(long long bytes) {
  struct stat st {};
  if (!f_ || size0_ < 0 || bytes < 0 || bytes > taken_ || ::fstat(::fileno(f_), &st) != 0) return false;
  const long long end = size0_ + taken_ - bytes;
  if (end > st.st_size) return false;
  // Purged first: a flush at the seek or the close would put the text that
  // waits in the buffer back past the cut.
  ::__fpurge(f_);
  if (::ftruncate(::fileno(f_), end) != 0 || ::fseeko(f_, end, SEEK_SET) != 0) return false;
  taken_ -= bytes;
  return true;
}

bool FileChannel::ison(dev_t dev, ino_t ino) {
  return f_ && identity_ == std::make_pair(dev, ino);
}

namespace {

// The new file written beside the one it replaces, put in its place by a
// close that lost nothing; removed by any other close, and when the channel
// goes unclosed.
class ReplacingChannel : public FileChannel {
 public:
  ReplacingChannel(std::FILE* f, std::string temp, std::string target)
      : FileChannel(f, true), temp_(std::move(temp)), target_(std::move(target)) {}
  ~ReplacingChannel() override {
    if (!temp_.empty()) ::unlink(temp_.c_str());
  }
  bool close() override {
    if (temp_.empty()) return FileChannel::close();
    bool good = FileChannel::close();
    if (good && ::rename(temp_.c_str(), target_.c_str()) != 0) {
      fail(errno);
      good = false;
    }
    if (!good) ::unlink(temp_.c_str());
    temp_.clear();
    return good;
  }

 private:
  std::string temp_, target_;
};

// The file itself rewritten where no new one can be made beside it: written
// over from its start and cut to what was written at a close that lost
// nothing; at any other close, and when the channel goes unclosed, what it
// held is put back. Overwriting in place, rather than emptying it first,
// keeps the former blocks for putting back on a full disk.
class RewritingChannel : public FileChannel {
 public:
  RewritingChannel(std::FILE* f, std::string former) : FileChannel(f, true), former_(std::move(former)) {}
  ~RewritingChannel() override {
    if (open_) putback();
  }
  bool close() override {
    if (!open_) return FileChannel::close();
    open_ = false;
    bool good = FileChannel::flush();
    if (good && ::ftruncate(::fileno(file()), taken()) != 0) {
      fail(errno);
      good = false;
    }
    if (!good) putback();
    return FileChannel::close() && good;
  }
  // Neither told nor cut back: the writes do not go at the file's end.
  std::optional<long long> unwritten() override { return std::nullopt; }
  bool cutback(long long) override { return false; }

 private:
  void putback() {
    // What waits in the buffer never reaches the file, not even at the close.
    ::__fpurge(file());
    const int fd = ::fileno(file());
    for (std::size_t done = 0; done < former_.size();) {
      const ssize_t n = ::pwrite(fd, former_.data() + done, former_.size() - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    (void)::ftruncate(fd, static_cast<off_t>(former_.size()));
  }

  std::string former_;
  bool open_ = true;
};

}  // namespace

StringChannel::StringChannel(std::string_view input) {
  add_input(input);
}

void StringChannel::add_input(std::string_view lines) {
  while (!lines.empty()) in_.emplace_back(cutline(lines));
}

std::optional<std::string> StringChannel::readline() {
  if (in_.empty()) return std::nullopt;
  std::string s = std::move(in_.front());
  in_.pop_front();
  return s;
}

bool StringChannel::write(std::string_view text) {
  out_.append(text);
  if (limit_ && out_.size() > limit_) throw RunEnd{-1};
  return true;
}

void bind(int unit, std::shared_ptr<Channel> ch, std::string nm) {
  if (Entry* e = find(unit)) e->ch->close();
  if (const auto id = ch->identity()) seen().push_back(*id);
  table()[unit] = Entry{std::move(ch), std::move(nm), true};
}

namespace {

const char* fmode(Mode mode) {
  switch (mode) {
    case Mode::read:
      return "r";
    case Mode::write:
      return "w";
    case Mode::append:
      return "a";
    case Mode::create:
      return "wx";
    case Mode::replace:
      return "w";
  }
  return "r";
}

std::string notregular(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? "Is a directory" : "Not a regular file";
}

}  // namespace

bool open(int unit, const std::string& path, Mode mode) {
  std::FILE* f = std::fopen(path.c_str(), fmode(mode));
  if (!f) return false;
  bind(unit, std::make_shared<FileChannel>(f, true), path);
  return true;
}

std::string besidename(const std::string& path, int n) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  // Not built from the name it stands beside: a name near the system's limit
  // of 255 bytes would pass it.
  char base[40];
  std::snprintf(base, sizeof base, ".tolvek-%07ld-%02d.new", static_cast<long>(::getpid()), n);
  return folder + base;
}

std::string besidefailure(int err) {
  return err == EEXIST ? "Every hidden name for a new file in its folder is taken" : std::strerror(err);
}

int createbeside(const std::string& path, std::string& temp) {
  int fd = -1;
  // A name taken (by a run of the same number long gone, or planted) is
  // passed over: the next one is tried.
  for (int n = 0; fd < 0 && n < 100; ++n) {
    temp = besidename(path, n);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
}

namespace {

// Whether the file is open on a unit other than `except`, the reason in `why`.
bool openon(const struct stat& st, std::string& why, int except) {
  for (auto& [u, e] : table())
    if (u != except && e.ch->ison(st.st_dev, st.st_ino)) {
      why = "Name in use: the file is open on unit " + std::to_string(u);
      return true;
    }
  return false;
}

}  // namespace

bool inuse(const std::string& path, std::string& why, int except) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && openon(st, why, except);
}

bool usedbyrun(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (openon(st, why, 0)) return true;
  for (const auto& [dev, ino] : seen())
    if (dev == st.st_dev && ino == st.st_ino) {
      why = "Name in use: the file was opened earlier in this run";
      return true;
    }
  return false;
}

namespace {

// The file a name leads to, its links followed to the end of their chain,
// where the last may name a file not yet there in a folder that is: that
// file is the one to create, and the links stay. False, with errno, for a
// chain that loops or leads into a missing folder.
bool leadsto(const std::string& path, std::string& target) {
  std::string p = path;
  for (int links = 0;; ++links) {
    if (char* real = ::realpath(p.c_str(), nullptr)) {
      target = real;
      std::free(real);
      return true;
    }
    if (errno != ENOENT) return false;
    struct stat st {};
    const std::size_t slash = p.rfind('/');
    if (::lstat(p.c_str(), &st) != 0) {
      // The last name is not there: its folder must be.
      if (errno != ENOENT) return false;
      const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
      char* real = ::realpath(folder.c_str(), nullptr);
      if (!real) return false;
      target =
          std::string(real) + (real[1] ? "/" : "") + p.substr(slash == std::string::npos ? 0 : slash + 1);
      std::free(real);
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      errno = ENOENT;
      return false;
    }
    if (links >= 40) {
      errno = ELOOP;
      return false;
    }
    char next[PATH_MAX];
    const ssize_t n = ::readlink(p.c_str(), next, sizeof next);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) == sizeof next) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string to(next, static_cast<std::size_t>(n));
    // A relative link is read from the folder that holds it.
    p = to.front() == '/' || slash == std::string::npos ? to : p.substr(0, slash + 1) + to;
  }
}

// Mode::replace where the folder takes no new file: the file itself, what it
// holds kept for putting back.
bool openrewriting(int unit, const std::string& path, const std::string& target, std::string& why) {
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = notregular(st);
    ::close(fd);
    return false;
  }
  std::string former(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  for (ssize_t n = 1; done < former.size() && n > 0; done += static_cast<std::size_t>(n)) {
    n = ::pread(fd, former.data() + done, former.size() - done, static_cast<off_t>(done));
    if (n < 0) n = 0;
  }
  std::FILE* f = nullptr;
  if (done != former.size() || ::fcntl(fd, F_SETFL, 0) != 0 || !(f = ::fdopen(fd, "w"))) {
    why = done != former.size() ? "The file could not be read whole" : std::strerror(errno);
    ::close(fd);
    return false;
  }
  bind(unit, std::make_shared<RewritingChannel>(f, std::move(former)), path);
  why.clear();
  return true;
}

// The new file of Mode::replace, in the folder of the file it replaces (a
// rename within one folder is atomic), under a hidden name with the process
// number that no one's file takes by accident and that is never opened if it
// exists. Where the name is a link, the file it leads to is replaced, or
// created, and the link stays; a file that may not be written keeps
// refusing, and the new one takes its permissions.
bool openreplacing(int unit, const std::string& path, std::string& why) {
  std::string target;
  if (!leadsto(path, target)) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (inuse(target, why, unit)) return false;
  std::string temp;
  const int fd = createbeside(target, temp);
  if (fd < 0) {
    const int err = errno;
    // A folder the user may not write, holding a file the user may.
    if (exists && err != EEXIST) return openrewriting(unit, path, target, why);
    why = besidefailure(err);
    return false;
  }
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  std::FILE* f = ::fdopen(fd, "w");
  if (!f) {
    why = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  bind(unit, std::make_shared<ReplacingChannel>(f, temp, target), path);
  why.clear();
  return true;
}

}  // namespace

bool openregular(int unit, const std::string& path, Mode mode, std::string& why) {
  struct stat st {};
  // The name is looked at first, so that the reason names what stands there;
  // the test on the opened file below is the one that holds.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = notregular(st);
    return false;
  }
  if (mode == Mode::replace) return openreplacing(unit, path, why);
  if (mode != Mode::read && inuse(path, why, unit)) return false;
  // Never truncated before it is known to be a regular file; O_NONBLOCK keeps
  // the opening of a pipe from waiting for its other end.
  int flags = O_CLOEXEC | O_NONBLOCK;
  switch (mode) {
    case Mode::read:
      flags |= O_RDONLY;
      break;
    case Mode::write:
      flags |= O_WRONLY | O_CREAT;
      break;
    case Mode::append:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
    case Mode::create:
    case Mode::replace:
      flags |= O_WRONLY | O_CREAT | O_EXCL;
      break;
  }
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = notregular(st);
    ::close(fd);
    return false;
  }
  if ((mode == Mode::write && ::ftruncate(fd, 0) != 0) || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  std::FILE* f = ::fdopen(fd, fmode(mode == Mode::create ? Mode::write : mode));
  if (!f) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  bind(unit, std::make_shared<FileChannel>(f, true), path);
  why.clear();
  return true;
}

bool isopen(int unit) {
  return find(unit) != nullptr;
}

std::string name(int unit) {
  Entry* e = find(unit);
  return e ? e->name : std::string();
}

std::optional<std::string> read(int unit) {
  // Someone may be waiting for the question: show it before an answer is
  // read. Data files read line by line need no flush.
  if (unit == keyboard || unit == commandfile)
    if (Entry* c = find(console)) c->ch->flush();
  if (unit == keyboard && before_keyboard) before_keyboard();
  Entry* e = find(unit);
  if (!e) return std::nullopt;
  return e->ch->readline();
}

bool writeraw(int unit, std::string_view text) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->write(text)) failed(unit, *e);
  return e->ok;
}

bool write(int unit, std::string_view line) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->write(line) || !e->ch->write("\n")) failed(unit, *e);
  return e->ok;
}

bool flush(int unit) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->flush()) failed(unit, *e);
  return e->ok;
}

std::optional<long long> unwritten(int unit) {
  Entry* e = find(unit);
  return e ? e->ch->unwritten() : std::nullopt;
}

bool cutback(int unit, long long bytes) {
  Entry* e = find(unit);
  return e && e->ch->cutback(bytes);
}

bool rewind(int unit) {
  Entry* e = find(unit);
  return e && e->ch->rewind();
}

bool ok(int unit) {
  Entry* e = find(unit);
  return e && e->ok;
}

bool close(int unit, std::string& why) {
  auto it = table().find(unit);
  if (it == table().end()) return false;
  if (!it->second.ch->close()) failed(unit, it->second);
  const bool good = it->second.ok;
  why = good ? "" : it->second.ch->failure();
  table().erase(it);
  return good;
}

bool close(int unit) {
  std::string why;
  return close(unit, why);
}

void closeall() {
  // The console last, so that nothing written by the others' closing is lost.
  for (auto& [u, e] : table())
    if (u != console && !e.ch->close()) failed(u, e);
  if (Entry* c = find(console)) c->ch->close();
  table().clear();
}

bool lostdata() {
  return lost;
}

void marklost() {
  lost = true;
}

void reset() {
  table().clear();
  seen().clear();
  lost = false;
}

void bindstandard() {
  bind(keyboard, std::make_shared<FileChannel>(stdin, false), "keyboard");
  bind(console, std::make_shared<FileChannel>(stdout, false), "console");
}

}  // namespace units

void endrun(int status) {
  throw RunEnd{status};
}
