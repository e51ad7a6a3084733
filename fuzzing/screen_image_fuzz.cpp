// The screen image loader over any file contents: the buffer gets exactly the
// file's data bytes, or the load fails as a short file; nothing is written
// outside the buffer.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzzing/check.h"
#include "runtime/failure.h"
#include "zel14/screen_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/zel-fuzz-image-" + std::to_string(::getpid());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  zel14::ImageBuffer image;
  image.fill(0xA5A5);
  bool failed = false;
  try {
    zel14::LoadScreenImage(path, image);
  } catch (const runtime::Failure& f) {
    FUZZ_CHECK(f.kind() == runtime::FailureKind::InputPastEndOfFile);
    failed = true;
  }
  std::remove(path.c_str());
  const std::size_t header = 7;
  const std::size_t length = size >= header ? (data[5] | data[6] << 8) : 0;
  if (size < header || size - header < length) {
    FUZZ_CHECK(failed);
    return 0;
  }
  FUZZ_CHECK(!failed);
  // Cell k (from 1) holds data bytes 2(k-1) (character) and 2(k-1)+1 (attribute).
  const std::size_t loaded = std::min<std::size_t>(length, 4002);
  FUZZ_CHECK(image[0] == 0xA5A5);
  for (std::size_t i = 0; i < 2 * (image.size() - 1); ++i) {
    const uint16_t cell = image[1 + i / 2];
    const uint8_t byte = i % 2 == 0 ? cell & 0xFF : cell >> 8;
    const uint8_t want = i < loaded ? data[header + i] : 0xA5;
    FUZZ_CHECK(byte == want);
  }
  return 0;
}
