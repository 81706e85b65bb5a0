// The 25 projections through projlln against the committed table made with
// PROJ (reference/projections.txt; its README gives the format and how it
// was made): each block's parameters set, the projection set up, the origin
// set, then every row projected and compared within the row's tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "projfixture.hpp"

namespace {

struct Row {
  float lon, lat;
  double x, y, tol;
  std::string tag;
};

struct Block {
  int iproj = 0;
  std::string name;
  std::map<std::string, float> params;
  std::vector<Row> rows;
  int line = 0;
};

std::vector<Block> readtable() {
  std::ifstream in(std::string(TOLVEK_TESTS_DIR) + "/projection/reference/projections.txt");
  std::vector<Block> blocks;
  std::string text;
  int line = 0;
  Block* b = nullptr;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream s(text);
    std::string word;
    s >> word;
    if (word == "block") {
      blocks.emplace_back();
      b = &blocks.back();
      s >> b->iproj >> b->name;
      b->line = line;
    } else if (word == "params" && b) {
      std::string kv;
      while (s >> kv) b->params[kv.substr(0, kv.find('='))] = std::stof(kv.substr(kv.find('=') + 1));
    } else if (word == "end") {
      b = nullptr;
    } else if (b && word != "command" && word != "tolerance" && word != "note") {
      Row r;
      std::istringstream rs(text);
      rs >> r.lon >> r.lat >> r.x >> r.y >> r.tol >> r.tag;
      b->rows.push_back(r);
    }
  }
  return blocks;
}

// Rows where the program deliberately draws the point one turn east of the
// table's value (x + 2 pi), with why.
struct Difference {
  int iproj;
  float origlong, lon, lat;
  const char* why;
};
const Difference differences[] = {
    // Mercator has no central meridian: the program centres it on the map
    // origin, so that a map of the Pacific can hold longitudes on both sides
    // of 180. With the origin at 100 east, -180 is 80 degrees east of it, on
    // the side of +180, and -120 is 140 degrees east; the table keeps them
    // 280 and 220 degrees west.
    {16, 100, -180, 80, "Mercator centred on its origin"},
    {16, 100, -180, -80, "Mercator centred on its origin"},
    {16, 100, -120, -70, "Mercator centred on its origin"},
};

const Difference* differs(const Block& b, const Row& r) {
  for (const Difference& d : differences)
    if (d.iproj == b.iproj && d.origlong == b.params.at("origlong") && d.lon == r.lon && d.lat == r.lat)
      return &d;
  return nullptr;
}

class ReferenceTest : public ProjTest {};

TEST_F(ReferenceTest, EveryProjectionAgainstTheTable) {
  const std::vector<Block> blocks = readtable();
  ASSERT_EQ(blocks.size(), 46u);
  int rows = 0, shifted = 0;
  std::map<int, int> perprojection;
  for (const Block& b : blocks) {
    SCOPED_TRACE("block " + std::to_string(b.iproj) + " " + b.name + " at line " + std::to_string(b.line));
    fresh();
    auto p = b.params;
    int num = static_cast<int>(p.at("ellipsoid"));
    sellipsoid(num, 1);
    params(p.at("long1"), p.at("lat1"), p.at("lat2"), p.at("angle1"), p.at("long2"));
    oblique(p.at("oblong"), p.at("oblat"));
    use(b.iproj, p.at("origlong"), p.at("origlat"));
    ++perprojection[b.iproj];
    for (const Row& r : b.rows) {
      const Difference* d = differs(b, r);
      const double xe = d ? r.x + 2 * 3.14159265358979323846 : r.x;
      auto [x, y] = projected(r.lon, r.lat);
      EXPECT_NEAR(x, xe, r.tol) << "(" << r.lon << ", " << r.lat << ") " << r.tag << (d ? d->why : "");
      EXPECT_NEAR(y, r.y, r.tol) << "(" << r.lon << ", " << r.lat << ") " << r.tag;
      ++rows;
      shifted += d != nullptr;
    }
    output();
  }
  EXPECT_EQ(perprojection.size(), 25u);
  EXPECT_EQ(shifted, 3);
  EXPECT_EQ(rows, 987);
}

}  // namespace
