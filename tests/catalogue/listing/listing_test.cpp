/*
 * Checks the catalogue listing. fpslistrow is fed one slot written by store and compared with
 * exact rows, while fpslistmain and fpslistwriter run under golden files for a store with no data
 * type, one with two rows, and one with none retained.
 */
#include "catalogue/listing.hpp"

#include <cstring>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "support/harness.hpp"

namespace {

constexpr routineid writer{"fpswrite1  ", " 1.0", "01-06-2010"};
constexpr routineid mainprog{"tolvek     ", " 2.0", "01-06-2010"};

// k counts from 1. Exactly 10 characters of date are copied, so every date given needs at least
// that many.
void store(int k, const char* date, float lat, float lon, int id) {
  const int i = k - 1;
  std::memcpy(fpsblk.cdate1[i].data(), date, 10);
  fpsblk.rlat1[i] = lat;
  fpsblk.rlong1[i] = lon;
  fpsblk.id1[i] = id;
}

class Listing : public ConsoleTest {};

TEST_F(Listing, RowShowsYearMonthWholeDegreesAndId) {
  // Rows cut the date to its first eight characters and round degrees half away from zero: 45.6
  // gives 46., -0.5 gives -1., -179.5 gives -180.
  struct Case {
    const char* date;
    float lat, lon;
    int id;
    const char* row;
  } cases[] = {
      {"2009-03-15", 45.6f, -118.3f, 123, "| 2009-03- |  46. | -118. |             123 |"},
      {"2009-03-15", -33.2f, 0.4f, 7, "| 2009-03- | -33. |    0. |               7 |"},
      {"1999-12-31", 89.5f, 179.5f, 2147483647, "| 1999-12- |  90. |  180. |      2147483647 |"},
      {" 850-01-01", -0.5f, -179.5f, -1, "|  850-01- |  -1. | -180. |              -1 |"},
  };
  std::string row;
  for (const auto& c : cases) {
    // Each case overwrites slot 1, so the row reflects only the case just stored.
    store(1, c.date, c.lat, c.lon, c.id);
    fpslistrow(1, row);
    EXPECT_EQ(row, c.row) << c.date << " " << c.lat << " " << c.lon;
    // The width stays 45 even for the widest id, 2147483647.
    EXPECT_EQ(row.size(), 45u);
  }
}

TEST_F(Listing, MainCopyWithoutCatalogueBoxesTheWarning) {
  golden("catalogue/listing/golden/main_no_data_type", [] { fpslistmain(mainprog); });
}

TEST_F(Listing, WriterCopyWithoutCatalogueOnlyWarns) {
  golden("catalogue/listing/golden/writer_no_data_type", [] { fpslistwriter(writer); });
}

TEST_F(Listing, MainCopyListsRowsInStoreOrderUnderLabel) {
  // With a data type set, the listing stops at nfps, here slots 1 and 2.
  fpsblk.idtype = 2;
  fpsblk.nfps = 2;
  store(1, "2009-03-15", 45.6f, -118.3f, 123);
  store(2, "2018-01-01", 34.0345f, -117.59866f, 37844239);
  store(3, "2020-01-01", 1, 1, 999);  // beyond nfps: never shown
  golden("catalogue/listing/golden/main_two_rows", [] { fpslistmain(mainprog); });
}

TEST_F(Listing, WriterCopyWithNothingRetainedShowsHeadingsOnly) {
  fpsblk.idtype = 1;
  // An nfps of 0 under data type 1 leaves only the headings.
  fpsblk.nfps = 0;
  golden("catalogue/listing/golden/writer_empty_catalogue", [] { fpslistwriter(writer); });
}

}  // namespace
