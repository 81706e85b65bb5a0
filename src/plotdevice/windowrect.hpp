#pragma once
#include <array>

#include "plotdevice/platform/canvas.hpp"

// The window content (top, left, bottom, right in screen pixels) that a page
// set-up code asks for on a screen; codes other than 0..4 take the usable area.
std::array<int, 4> windowrect(const canvas::Rect& screen, int pagesetup);
