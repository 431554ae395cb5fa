/*
 * Writes an uncompressed bitmap: a 54-byte header, then four bytes for each RGB triple, in the
 * order given.
 */
#include "core/capture/BitmapEncoder.h"

#include <ostream>

void BitmapEncoder::WriteBitmap(std::ostream& stream, int width, int height,
                                std::span<const std::uint8_t> imageData) {
  // Writes the lowest byte first, as BMP requires: 54 in four bytes becomes 36 00 00 00 in
  // hexadecimal.
  const auto put = [&](int size, std::uint32_t number) {
    for (int byte = 0; byte < size; ++byte) stream.put(static_cast<char>(number >> 8 * byte));
  };
  constexpr int HeaderSize = 54;
  constexpr int InfoSize = 40;
  const int pixelBytes = width * height * 4;

  stream << "BM";
  for (const int field : {HeaderSize + pixelBytes, 0, HeaderSize, InfoSize, width, height}) put(4, field);
  put(2, 1);   // Planes.
  put(2, 32);  // Bits a pixel.
  for (const int field : {0, pixelBytes, 0, 0, 0, 0}) put(4, field);

  for (std::size_t red = 0; red + 2 < imageData.size(); red += 3) {
    // Low byte first, this lands in the file as blue, green, red, 255. Four-byte pixels also keep
    // each row a multiple of four bytes, so rows need no padding.
    put(4, 0xff000000U | imageData[red] << 16 | imageData[red + 1] << 8 | imageData[red + 2]);
  }
}
