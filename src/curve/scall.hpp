#pragma once
// The curve-family menu: fixed parameters, level parameter and running point.
// inter: 4 and 5 initialise the whole family (4 then shows the menu), 6
// prints the summary, any other even value shows the menu until 99, any other
// odd value does nothing.
void scall(int inter);
