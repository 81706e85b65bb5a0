#pragma once
// The plot parameters all together. Modes:
//   0, 2   the attribute menu, starting from the stored values
//   1, 3   nothing
//   4, 5   angle constants, scales, default transforms of all subplots,
//          default colour table and (plot open) every attribute at its default
//   6, 7   scales and user-to-pixel transforms rebuilt from the kept
//          user-to-centimetre transforms, subplot 1, (plot open) attributes
//          at their defaults: the plot opening
//   8, 9   as 4 and 5 but keeping every attribute
// Even modes show each routine's dialog and end in the menu; any other even
// mode shows the menu alone starting from the defaults, any other odd mode
// does nothing.
void splotparam2(int inter);
