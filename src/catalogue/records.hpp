#pragma once
// FPFIT (141 columns) and HASH (114 columns) catalogue records: one text line
// to or from slot k of the catalogue store, with the conversions between the
// file's fields and the store's values. Slots are counted from 1 (slot k is
// element k - 1 of the fpsblk arrays).
#include <string>
#include <string_view>

inline constexpr int fpfitlen = 141;
inline constexpr int hashlen = 114;

enum class recread {
  ok,     // the record is in the slot
  eof,    // no record left
  error,  // a field could not be read; fields before it are in the slot
  blank,  // a line of blanks and tabs only: no record, the slot untouched
};

// Which field made a record unreadable, and why.
struct recerror {
  std::string field;        // the field's column heading, e.g. "Month"
  int first = 0, last = 0;  // its columns, from 1
  std::string text;         // its characters as they stand in the line
  std::string reason;       // what is wrong with them
};

// One line (without its line end) into slot k. An FPFIT hemisphere or
// direction letter other than "S" or blank and "E" or blank gives its warning
// frame on the console and the record is still read: "N", "s", "W" and "w"
// as the hemisphere they name, any other character as north or east.
recread parsefpfit(std::string_view line, int k, recerror& err);
recread parsehash(std::string_view line, int k, recerror& err);

// The next line of the unit into slot k; eof at the end of the file, blank
// for a line of blanks and tabs only.
recread readfpfit(int unit, int k, recerror& err);
recread readhash(int unit, int k, recerror& err);

// Slot k as a record of exactly fpfitlen or hashlen characters; line is
// overwritten (its capacity is reused from record to record).
void formatfpfit(int k, std::string& line);
void formathash(int k, std::string& line);

// Slot k written as one line on the unit; false when the write failed.
bool writefpfit(int unit, int k);
bool writehash(int unit, int k);
