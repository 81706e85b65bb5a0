#pragma once
// Test mechanisms put straight into the catalogue store.
#include <cstdio>
#include <cstring>

#include "catalogue/fpsblk.hpp"

struct fpsentry {
  int year = 2009, month = 3, day = 5, hour = 7, minute = 4;
  float sec = 12.34f, lat = 45.6f, lon = -118.3f, depth = 10.5f, mag = 2.5f;
  float strike = 30, dip = 45, rake = 90;
  int id = 123;
};

// Slot k holds the entry, with the other fields of both layouts set to
// recognisable values and the texts the reader would build.
inline void fpsput(int k, const fpsentry& e) {
  const int i = k - 1;
  auto& b = fpsblk;
  b.iyear1[i] = e.year, b.imonth1[i] = e.month, b.iday1[i] = e.day;
  b.ihour1[i] = e.hour, b.imn1[i] = e.minute, b.sec1[i] = e.sec;
  b.rlat1[i] = e.lat, b.rlong1[i] = e.lon, b.depth1[i] = e.depth, b.rmag1[i] = e.mag;
  b.strike1[0][i] = e.strike, b.dip1[0][i] = e.dip, b.rake1[0][i] = e.rake;
  b.id1[i] = e.id;
  b.isp1[i] = 12, b.ipick1[i] = 34, b.ipick2[i] = 5;
  b.azgap1[i] = 87.5f, b.dnst1[i] = 3.2f, b.rmstt[i] = 0.12f, b.exy1[i] = 0.4f, b.ez1[i] = 1.1f;
  b.cmtyp1[i] = 'D', b.cflag1[i] = 'B', b.cflag2[i] = '*';
  b.estrike1[i] = 12.5f, b.edip1[i] = 7.4f, b.erake1[i] = 20;
  b.qual1[i] = 0.15f, b.qual2[i] = 0.25f, b.qual3[i] = 0.5f, b.ratio1[i] = 0.75f;
  char date[11], time[6];
  std::snprintf(date, sizeof date, "%4d-%02d-%02d", e.year, e.month, e.day);
  std::snprintf(time, sizeof time, "%02d:%02d", e.hour, e.minute);
  std::memcpy(b.cdate1[i].data(), date, 10);
  std::memcpy(b.ctime1[i].data(), time, 5);
  std::memcpy(b.fpslabel[i].data(), date, 10);
  b.fpslabel[i][10] = ' ';
  std::memcpy(b.fpslabel[i].data() + 11, time, 5);
}
