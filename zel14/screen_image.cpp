/*
 * Fills a buffer of text cells from a file and plays the timed effects that open and close the
 * hub. LoadScreenImage has to run before SplashWipe, which copies rectangles of the filled buffer
 * onto the screen; ExitAnimation draws its own rows and needs no buffer. Both effects hold each
 * step with Delay, which polls the machine's clock.
 */
#include "zel14/screen_image.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/codepage437.h"
#include "platform/data_file.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace zel14 {

namespace {

using platform::Cp437Char;

constexpr std::size_t kHeader = 7;
constexpr std::size_t kMaxData = 4002;  // cells 1 to 2001
}  // namespace

void LoadScreenImage(const std::string& path, ImageBuffer& image) {
  std::optional<platform::DataFile> file = platform::ReadDataFile(path, kHeader + kMaxData);
  if (!file) runtime::Fail(runtime::FailureKind::FileNotFound);
  const std::vector<uint8_t>& bytes = file->bytes;
  if (bytes.size() < kHeader) runtime::Fail(runtime::FailureKind::InputPastEndOfFile);
  std::size_t length = bytes[5] | (bytes[6] << 8);
  // The subtraction cannot wrap, since a file under 7 bytes has failed above. The size of the
  // whole file counts here, not the part that was read.
  if (file->size - kHeader < length) runtime::Fail(runtime::FailureKind::InputPastEndOfFile);
  // The cap of 4002 keeps the last index at 1 + 4001 / 2 = 2001, the end of the buffer.
  length = std::min({length, kMaxData, bytes.size() - kHeader});
  for (std::size_t i = 0; i < length; ++i) {
    uint16_t& cell = image[1 + i / 2];
    uint8_t b = bytes[kHeader + i];
    cell = i % 2 == 0 ? uint16_t((cell & 0xFF00) | b) : uint16_t((cell & 0x00FF) | (b << 8));
  }
}

void Delay(float& seconds) {
  platform::Machine& pc = platform::PC();
  double start = pc.TimeOfDay();
  while (platform::SecondsBetween(start, pc.TimeOfDay()) <= seconds) {
  }
}

void SplashWipe(ImageBuffer& image, int first) {
  int16_t rows = int16_t((image.size() - 1) / 80);
  float pause = 0.01f;
  for (int pass = 0; pass <= 9; ++pass) {
    for (int16_t strip = 1; strip <= 71; strip += 10) {
      // Pass 0 shows columns 1, 11 and so on to 71; pass 9 reaches 71 + 9 = 80. With `first` 1,
      // strip 11 reads from cell 11, its top left cell.
      int16_t top = 1, left = strip, bottom = rows, right = int16_t(strip + pass), cols = 80;
      std::size_t from = std::size_t(first + strip - 1);
      screenkit::CopyImageRect(top, left, bottom, right, cols,
                               std::span<const uint16_t>(image).subspan(from));
    }
    Delay(pause);
  }
}

void ExitAnimation(int fg) {
  runtime::ShowCursor(false);
  std::vector<std::string> lines;
  lines.push_back(std::string(80, Cp437Char("─")));
  for (int i = 2; i <= 21; ++i)
    lines.push_back(std::string(2 * (i - 1), ' ') + std::string(76 - 4 * (i - 2), Cp437Char("─")) +
                    "  ");
  lines.push_back(std::string(39, ' ') + Cp437Char("■") + "  ");
  lines.push_back(std::string(39, ' ') + "." + "  ");

  float pause = 0.04f;
  runtime::Color(7, 1);
  for (int k = 1; k <= 12; ++k) {
    runtime::PrintAt(26 - k, 1, std::string(80, ' '));
    runtime::PrintAt(k, 1, std::string(80, ' '));
    Delay(pause);
  }
  runtime::Color(fg, 1);
  for (const std::string& line : lines) {
    runtime::PrintAt(13, 1, line);
    Delay(pause);
  }
  runtime::Color(7);
  runtime::CursorShape(6, 7);
  runtime::ShowCursor(true);
  runtime::Cls();
}

}  // namespace zel14
