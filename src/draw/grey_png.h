#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels of an 8-bit grey image as a PNG file: colour type 0 (grey),
// 8 bits a pixel, rows unfiltered, deflated at zlib's fastest level, with
// the resolution in a pHYs chunk (dotsPerMetre each way). Row y of the image
// starts at pixels + y * stride and holds width bytes, 0 black to 255 white.
// An image of no pixels gives no bytes.
//
// The pictures are mostly white: an unfiltered row of white deflates to a
// few bytes, and skipping the filter search makes the encoding several
// times faster than a general PNG writer's, for a file of about the same size.
std::vector<uint8_t> greyPng(const uint8_t* pixels, int width, int height, std::ptrdiff_t stride,
                             int dotsPerMetre);
