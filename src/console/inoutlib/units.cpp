#include "console/inoutlib/units.hpp"

#include <cstdlib>
#include <map>
#include <utility>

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

}  // namespace

FileChannel::FileChannel(std::FILE* f, bool owned) : f_(f), owned_(owned) {
  // Catalogue files run to megabytes: a large buffer keeps writes cheap.
  if (owned_ && f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
}

FileChannel::~FileChannel() {
  if (owned_ && f_) std::fclose(f_);
  std::free(buf_);
}

std::optional<std::string> FileChannel::readline() {
  if (!f_) return std::nullopt;
  ssize_t n = ::getline(&buf_, &cap_, f_);
  if (n < 0) return std::nullopt;
  if (n > 0 && buf_[n - 1] == '\n') --n;
  return std::string(buf_, static_cast<size_t>(n));
}

bool FileChannel::write(std::string_view text) {
  if (!f_ || failed_) return false;
  // A file the channel owns is used by this thread alone: no lock per line.
  const std::size_t n = owned_ ? ::fwrite_unlocked(text.data(), 1, text.size(), f_)
                               : std::fwrite(text.data(), 1, text.size(), f_);
  if (!text.empty() && n != text.size()) failed_ = true;
  return !failed_;
}

bool FileChannel::flush() {
  if (!f_) return false;
  if (std::fflush(f_) != 0) failed_ = true;
  return !failed_;
}

bool FileChannel::close() {
  if (!f_) return !failed_;
  bool good = flush();
  if (owned_) {
    if (std::fclose(f_) != 0) good = false;
    f_ = nullptr;
  }
  return good && !failed_;
}

bool FileChannel::rewind() {
  if (!f_ || std::fseek(f_, 0, SEEK_SET) != 0) return false;
  // Reading goes on after the end of the file that was met before.
  std::clearerr(f_);
  return true;
}

StringChannel::StringChannel(std::string_view input) {
  add_input(input);
}

void StringChannel::add_input(std::string_view lines) {
  while (!lines.empty()) {
    auto nl = lines.find('\n');
    if (nl == std::string_view::npos) {
      in_.emplace_back(lines);
      break;
    }
    in_.emplace_back(lines.substr(0, nl));
    lines.remove_prefix(nl + 1);
  }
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
  table()[unit] = Entry{std::move(ch), std::move(nm), true};
}

bool open(int unit, const std::string& path, Mode mode) {
  const char* m = mode == Mode::read ? "r" : mode == Mode::write ? "w" : "a";
  std::FILE* f = std::fopen(path.c_str(), m);
  if (!f) return false;
  bind(unit, std::make_shared<FileChannel>(f, true), path);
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
  auto line = e->ch->readline();
  if (line && !line->empty() && line->back() == '\r') line->pop_back();
  return line;
}

bool writeraw(int unit, std::string_view text) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->write(text)) e->ok = false;
  return e->ok;
}

bool write(int unit, std::string_view line) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->write(line) || !e->ch->write("\n")) e->ok = false;
  return e->ok;
}

bool flush(int unit) {
  Entry* e = find(unit);
  if (!e) return false;
  if (!e->ch->flush()) e->ok = false;
  return e->ok;
}

bool rewind(int unit) {
  Entry* e = find(unit);
  return e && e->ch->rewind();
}

bool ok(int unit) {
  Entry* e = find(unit);
  return e && e->ok;
}

bool close(int unit) {
  auto it = table().find(unit);
  if (it == table().end()) return false;
  bool good = it->second.ch->close() && it->second.ok;
  table().erase(it);
  return good;
}

void closeall() {
  // The console last, so that nothing written by the others' closing is lost.
  for (auto& [u, e] : table())
    if (u != console) e.ch->close();
  if (Entry* c = find(console)) c->ch->close();
  table().clear();
}

void reset() {
  table().clear();
}

void bindstandard() {
  bind(keyboard, std::make_shared<FileChannel>(stdin, false), "keyboard");
  bind(console, std::make_shared<FileChannel>(stdout, false), "console");
}

}  // namespace units

void endrun(int status) {
  throw RunEnd{status};
}
