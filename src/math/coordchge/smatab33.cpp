#include "math/coordchge/coordchge.hpp"

void smatab33(std::span<float, 9> aba, int inter) {
  if (inter == 2 || inter == 3) {
    for (int e = 0; e < 9; ++e) aba[e] = a2b.ab[e];
  } else if (inter == 4 || inter == 5) {
    for (int e = 0; e < 9; ++e) aba[e] = e % 4 == 0 ? 1.0f : 0.0f;
  }
  for (int e = 0; e < 9; ++e) a2b.ab[e] = aba[e];
}
