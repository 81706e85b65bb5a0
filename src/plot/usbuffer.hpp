#pragma once
// Drawing in user units of the current subplot (and captions in cm): each
// point is converted to device pixels and handed to the device. Polylines
// and polygons of any length pass through pltbuff1 in chunks of at most 501
// points, consecutive chunks sharing one point.
//
// A point whose pixels are not finite (a projection that has no image of it
// gives NaN or an infinity) never reaches the device: it lifts the pen. A
// polyline breaks there and goes on from the next point, usplot moves to
// the next point instead of drawing to it, a polygon leaves the vertex out,
// a text or symbol there is not drawn.
#include <cmath>
#include <span>
#include <string_view>

// The polyline through n points, one device polyline per chunk.
void usline(std::span<const float> x, std::span<const float> y, int n);
// The closed polygon of n vertices; more than 501 vertices are drawn as
// several closed polygons, with a warning after each chunk but the last.
void uspolygon(std::span<const float> x, std::span<const float> y, int n);
// Pen move (0) or draw (1) to one point.
void usplot(float x, float y, int ipen);
// Text at a point in user units, or at a page position in cm.
void ustext2(float x, float y, std::string_view text);
void cmtext2(float xcm, float ycm, std::string_view text);
// Whether a point in pixels can be handed to the device.
inline bool drawable(float xde, float yde) {
  return std::isfinite(xde) && std::isfinite(yde);
}

// Copies the chunk of at most nbuf points that starts at point is (from 1)
// into the buffers; ncopy is the number copied and is comes back as the
// index of the last point copied. is > nx: error report, ncopy 0.
void buffer2(std::span<float> xbuf, std::span<float> ybuf, int nbuf, int& ncopy, std::span<const float> x,
             std::span<const float> y, int nx, int& is);
// Line styles are not supported: does nothing.
void slinestyle(int istyle, int inter);
