#pragma once
// The fixed parameters of a curve family: up to four named values that stay
// the same for every curve of the family.
#include <array>
#include <string>

#include "console/inoutlib/blocks.hpp"

inline constexpr int mpfix = 4;

// mpfix blank texts of n characters.
inline std::array<std::string, mpfix> pfixtexts(size_t n) {
  std::array<std::string, mpfix> a;
  a.fill(std::string(n, ' '));
  return a;
}

// Written by scparfixnb (the count) and scparfix1 (one slot); read by them and
// the curve-family menu. Slot k (1 to mpfix) is element k - 1.
struct pfixblock_t {
  std::array<float, mpfix> pfix{};  // real value
  int nparfix = 0;                  // parameters in use: slots 1 to nparfix
  std::array<std::string, mpfix> pfixname = pfixtexts(5);
  std::array<std::string, mpfix> pfixvalue = pfixtexts(12);  // value as text
  std::array<std::string, mpfix> pfixinfo = pfixtexts(17);   // name, " = ", value
  std::array<int, mpfix> ipfix{};                            // integer value
  std::array<int, mpfix> ipfixtype{};                        // 0 name only, 1 real, 2 integer, 3 character
};
inline pfixblock_t pfixblock;
inline const bool pfixblock_reset = blocks::enrol([] { pfixblock = pfixblock_t{}; });

// Number of fixed parameters in use, 0 to mpfix. inter: 2/3 the stored
// count, 4/5 the default 0, other values the caller's; even values show the
// menu.
void scparfixnb(int& nparfixa, int inter);
// Name, type and value of slot ifix1 (1 to nparfix, corrected after a range
// report). The type's value is primary and the others are derived from it.
// inter: 2/3 start from the slot, 4/5 from the defaults ("parameter", real,
// 0.0), other values from the arguments; even values show the menu. Refuses,
// storing nothing, while no parameter is in use.
void scparfix1(std::string& pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, std::string& pfixvaluea,
               int& ifix1, int inter);
