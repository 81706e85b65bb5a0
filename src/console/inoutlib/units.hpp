#pragma once
// The unit table: every line of text the program reads or writes goes through
// a numbered unit (5 keyboard, 6 console, 15 command file, 11/21/22 catalogue
// and Si-Sh files, ...). Tests bind in-memory channels to 5 and 6.
#include <sys/types.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace units {

inline constexpr int keyboard = 5;
inline constexpr int console = 6;
inline constexpr int commandfile = 15;

// One sequential text channel behind a unit.
class Channel {
 public:
  virtual ~Channel() = default;
  // The next line without its line end; nullopt at end of input or on error.
  // CR, LF and CR LF each end a line.
  virtual std::optional<std::string> readline() = 0;
  // Raw text, no line end added; false when it could not be written.
  virtual bool write(std::string_view text) = 0;
  virtual bool flush() = 0;
  // Flushes and releases; false when anything written was lost.
  virtual bool close() = 0;
  // Back to the first line; false when the channel cannot go back.
  virtual bool rewind() { return false; }
  // How many of the bytes of the writes taken since the channel was made are
  // not in the file: those waiting in a buffer, and after a refused write
  // what the file lacks at its end (negative when part of the refused text
  // reached it); nullopt when the channel cannot tell.
  virtual std::optional<long long> unwritten() { return std::nullopt; }
  // Cuts the file back to end `bytes` before the end of the writes taken, and
  // drops what still waits in the buffer; false when the channel cannot, and
  // when the file would have to grow.
  virtual bool cutback(long long bytes) {
    (void)bytes;
    return false;
  }
  // Whether the channel is open on that file (device and inode).
  virtual bool ison(dev_t dev, ino_t ino) {
    (void)dev, (void)ino;
    return false;
  }
  // The reason the first write, flush or close that failed gave ("No space
  // left on device", ...); empty when none failed or the channel cannot tell.
  virtual std::string failure() const { return ""; }
  // The regular file the channel was made on (device and inode); nullopt for
  // anything else.
  virtual std::optional<std::pair<dev_t, ino_t>> identity() const { return std::nullopt; }
};

// A C stream: files opened by name, or the process's standard streams.
class FileChannel : public Channel {
 public:
  FileChannel(std::FILE* f, bool owned);
  ~FileChannel() override;
  std::optional<std::string> readline() override;
  bool write(std::string_view text) override;
  bool flush() override;
  bool close() override;
  bool rewind() override;
  // Told by the size of a regular file, which grows only by this channel's
  // writes; nullopt on any other file.
  std::optional<long long> unwritten() override;
  // A regular file only.
  bool cutback(long long bytes) override;
  bool ison(dev_t dev, ino_t ino) override;
  std::string failure() const override;
  std::optional<std::pair<dev_t, ino_t>> identity() const override { return identity_; }

 protected:
  std::FILE* file() const { return f_; }
  long long taken() const { return taken_; }
  // Records the reason of a failure, the first one only.
  void fail(int err);

 private:
  std::FILE* f_;
  bool owned_;
  bool failed_ = false;
  int err_ = 0;  // errno of the first failure
  std::optional<std::pair<dev_t, ino_t>> identity_;
  long long size0_ = -1;  // the size of the regular file when made, -1 for any other
  long long taken_ = 0;   // bytes of the writes taken
  char* buf_ = nullptr;
  size_t cap_ = 0;
  // The lines still to give of the last LF-ended piece, which held CRs.
  std::string pending_;
  size_t next_ = 0;
};

// Scripted input lines and captured output, for tests and the benchmark.
class StringChannel : public Channel {
 public:
  StringChannel() = default;
  explicit StringChannel(std::string_view input);  // split at CR, LF and CR LF
  std::optional<std::string> readline() override;
  bool write(std::string_view text) override;
  bool flush() override { return true; }
  bool close() override { return true; }
  std::optional<long long> unwritten() override { return 0; }
  void add_input(std::string_view lines);
  std::string& output() { return out_; }
  // A run that writes more than this ends (status -1): a loop that never
  // reads cannot fill a test's memory.
  void limit(size_t bytes) { limit_ = bytes; }

 private:
  std::deque<std::string> in_;
  std::string out_;
  size_t limit_ = 0;
};

// create: a new file, never one that exists already. replace (openregular
// only): a new file written beside the one named, under a name of its own,
// that closing puts in its place only when everything written reached it; a
// failed write leaves the former file as it was and nothing beside it. Where
// no file can be made beside it (a folder the user may not write), the file
// itself is rewritten, and a failed write puts back what it held.
enum class Mode { read, write, append, create, replace };

// Binds a channel to a unit, replacing (and closing) what was there.
void bind(int unit, std::shared_ptr<Channel> ch, std::string name = "");
// Opens a file by name on a unit; false when the system refuses it.
bool open(int unit, const std::string& path, Mode mode);
// Opens a regular file only: a pipe, a device, a folder or a link to one of
// them is refused without waiting on it, and a file open on another unit is
// never written. False, with the reason in `why` ("No such file or
// directory", "File exists", "Not a regular file", ...), when it cannot be
// opened.
bool openregular(int unit, const std::string& path, Mode mode, std::string& why);
// Whether the file of that name is open on a unit other than `except`, by
// whatever name (a hard link, a link, another path to it): then true, with
// the reason in `why`.
bool inuse(const std::string& path, std::string& why, int except = 0);
// Whether the file of that name is open on a unit, or was opened on one at
// any time of the run, for reading or writing, by whatever name: then true,
// with the reason in `why`. A file the program writes on its own (a page)
// is never put over one of the run's files.
bool usedbyrun(const std::string& path, std::string& why);
// A new file in the folder of `path`, under a short hidden name of fixed
// length with the process number (within the system's limit on a name,
// however long the name of `path`), made exclusively: never a file or a link
// that stands there. Its descriptor, its name in `temp`; -1, with errno,
// when none can be made (EEXIST when every such name is taken).
int createbeside(const std::string& path, std::string& temp);
// The n-th hidden name createbeside tries in the folder of `path`.
std::string besidename(const std::string& path, int n);
// The reason, for the user, of a createbeside that failed with `err`.
std::string besidefailure(int err);
bool isopen(int unit);
// The name the unit was opened or bound with ("" when not open).
std::string name(int unit);

// Called by read before it waits on the keyboard: the plot window puts on
// screen what it has drawn but not shown yet. nullptr when no window is open.
inline void (*before_keyboard)() = nullptr;

// One line from the unit. Before a keyboard or command-file read the console
// is flushed, so that the question is on screen. nullopt at end of input, on
// a read error, or when nothing is open on the unit.
std::optional<std::string> read(int unit);
// Writes the text and a line end; false when it was not written.
bool write(int unit, std::string_view line);
// Writes the text with no line end (a prompt that waits on its own line end).
bool writeraw(int unit, std::string_view text);
bool flush(int unit);
// Moves the unit back to its first line, on the stream it is open on (the
// file is not opened again by name); false when nothing is open on the unit
// or its channel cannot go back.
bool rewind(int unit);
// False when the unit was not open or anything written to it since it was
// opened was lost (a failed write, flush or close).
bool close(int unit);
// The same, with the reason of the loss in `why` when the channel tells it.
bool close(int unit, std::string& why);
// Whether every write to the unit since it was opened succeeded.
bool ok(int unit);
// How many of the bytes the unit took since it was opened (written or still
// in its buffer) are not in the file: after a failed write, what the file
// lacks at its end. Negative when part of the refused text reached it;
// nullopt when the unit is not open or its channel cannot tell.
std::optional<long long> unwritten(int unit);
// Cuts the unit's file back to end `bytes` before the end of what the unit
// took, what waits in its buffer dropped (a refused run of lines cut back to
// the last whole one); false when nothing is open on the unit or its channel
// cannot.
bool cutback(int unit, long long bytes);
// Flushes and closes every unit, the standard ones included: the last act of
// a run, so that no written record is lost.
void closeall();
// Whether a file other than the console lost written data (a failed write,
// flush or close) since the start of the run: the run then ends with status 3.
bool lostdata();
// An output written outside the units (a page of the plot) was lost: the run
// ends with status 3 as for a file.
void marklost();
// Forgets every unit without closing the standard streams: test reset.
void reset();
// Binds 5 and 6 to the process's standard input and output.
void bindstandard();

}  // namespace units

// Ending the run: thrown by endrun, caught only by main and the test harness,
// which close every unit. Status 0 after quit, 1 after a stop, 2 after end of
// input; main makes it 3 when an output file lost data.
struct RunEnd {
  int status;
};
[[noreturn]] void endrun(int status);
