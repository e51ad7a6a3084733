// The opening screen image and the screen effects of the hub program: the
// image file, the wipe that brings it onto the screen, the closing animation
// and the pause they pace themselves with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel14 {

// 2002 cells, indices 0 to 2001; a full screen image stands in cells 1 to 2000,
// each cell the character in its low byte and the attribute in its high byte.
using ImageBuffer = std::array<uint16_t, 2002>;

// Loads the image file into the buffer from cell 1 on: a 7-byte header (FDh,
// segment, offset, length L; little-endian words) and L data bytes, of which
// at most 4002 are read. A missing file, or anything but a regular file under
// its name, is "File not found"; a file shorter than its header or than its
// length word is "Input past end of file".
void LoadScreenImage(const std::string& path, ImageBuffer& image);

// Waits until more than `seconds` have passed on the time of day (keys do not
// end it); a wait across midnight ends as it should.
void Delay(float& seconds);

// Copies the image onto the screen in ten passes over eight strips of ten columns.
void SplashWipe(ImageBuffer& image, int first);

// Closes the screen from the top and the bottom towards row 13 and shrinks a
// line there to a dot in foreground `fg` on blue; leaves the screen cleared,
// the cursor visible and the print colours at 7 on 1.
void ExitAnimation(int fg);

}  // namespace zel14
