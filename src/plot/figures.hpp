#pragma once
// Circles, arcs and arrows in user units of the current subplot, drawn as
// polylines with the current line colour and width; nothing is filled. In a
// subplot whose x and y scales differ a circle becomes an ellipse.
#include <span>

// Arc of centre (xc, yc) and radius r from angle a1 to a2 (radians,
// counter-clockwise from the x axis; clockwise when a2 < a1), with the number
// of points a full turn would have. Uses the running point and cc2dbuff.
void usacircle(float xc, float yc, float r, float a1, float a2, int npturn);
// The full circle: the arc from 0 to a full turn.
void uscircle(float xc, float yc, float r, int npturn);
// n arrows from (x1, y1) to (x2, y2): a shaft over 60 per cent of the way
// and an open triangular head whose base is 0.3 of the length wide.
void usarrow1(std::span<const float> x1, std::span<const float> y1, std::span<const float> x2,
              std::span<const float> y2, int n);
