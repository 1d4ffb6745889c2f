// BMP files made byte by byte, at every depth and with every header a BMP writer uses.
#include "bmp_writer.h"

#include <algorithm>
#include <cstdlib>

// Prints a colour as "(r, g, b)", so that failed comparisons of Color values show the colours.
std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Appends the low `count` bytes of value, least significant first, as BMP stores its numbers:
// 0x1234 with count 2 gives 0x34 then 0x12.
static void Put(Bytes& out, unsigned value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back((value >> (8 * i)) & 0xff);
    }
}

Bytes MakeBmp(int bitsPerPixel, int width, int height, const std::vector<Color>& pixels,
              int headerSize, bool bitFields) {
    int rows = std::abs(height);
    bool os2 = headerSize == 12, wide16 = bitFields && bitsPerPixel == 16;
    std::vector<Color> palette;
    for (const Color& c : pixels) {
        // Each distinct colour enters the palette once, in the order it first appears; a pixel's
        // index is later its position here.
        if (bitsPerPixel <= 8 && std::find(palette.begin(), palette.end(), c) == palette.end()) {
            palette.push_back(c);
        }
    }
    if (os2 && bitsPerPixel <= 8) {
        palette.resize(size_t(1) << bitsPerPixel, Color{0, 0, 0}); // it has no colour count
    }
    // Each row is padded to a multiple of 4 bytes: 20 pixels at 24 bits is 480 bits, so (480 + 31)
    // / 32 * 4 = 60 bytes.
    int rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    int masks = bitFields && headerSize == 40 ? 12 : 0; // after the header, else inside it
    // The file header's 14 bytes, the information header, any masks after it, then the palette: 40
    // bytes and 4 colours give 14 + 40 + 16 = 70.
    unsigned pixelOffset = 14 + headerSize + masks + (os2 ? 3 : 4) * unsigned(palette.size());
    Bytes out = {'B', 'M'};
    Put(out, pixelOffset + rowBytes * rows, 4);
    Put(out, 0, 4);
    Put(out, pixelOffset, 4);
    Put(out, headerSize, 4);
    Put(out, unsigned(width), os2 ? 2 : 4);
    Put(out, unsigned(height), os2 ? 2 : 4);
    Put(out, 1, 2);
    Put(out, unsigned(bitsPerPixel), 2);
    if (!os2) {
        Put(out, bitFields ? 3 : 0, 4); // the compression: none, or bit fields
        Put(out, rowBytes * rows, 4);
        Put(out, 2835, 4);
        Put(out, 2835, 4);
        Put(out, unsigned(palette.size()), 4);
        Put(out, 0, 4);
        // Without bit fields a 40-byte header gives end = out.size(), so the resize below drops
        // the three masks just written; a longer header keeps them inside itself and is
        // zero-filled to headerSize.
        size_t end = out.size() + std::max(masks, headerSize - 40);
        Put(out, wide16 ? 0xf800 : bitsPerPixel == 16 ? 0x7c00 : 0xff0000, 4);
        Put(out, wide16 ? 0x07e0 : bitsPerPixel == 16 ? 0x03e0 : 0xff00, 4);
        Put(out, bitsPerPixel == 16 ? 0x1f : 0xff, 4);
        out.resize(end, 0);
    }
    for (const Color& c : palette) {
        Put(out, unsigned(c.b | c.g << 8 | c.r << 16), os2 ? 3 : 4);
    }
    for (int stored = 0; stored < rows; ++stored) {
        // Stored row `stored` holds picture row y, so for a positive height the last picture row
        // is stored first.
        int y = height < 0 ? stored : rows - 1 - stored; // bottom-up unless the height is negative
        Bytes row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const Color& c = pixels[y * width + x];
            if (bitsPerPixel <= 8) {
                unsigned index = std::find(palette.begin(), palette.end(), c) - palette.begin();
                int bit = x * bitsPerPixel;
                // Indices fill each byte from its high bits: at 4 bits, x = 1 starts at bit 4 and
                // shifts by 0, into the low nibble of byte 0.
                row[bit / 8] |= index << (8 - bitsPerPixel - bit % 8);
            } else if (bitsPerPixel == 16) {
                unsigned v = wide16 ? (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3)
                                    : (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
                row[x * 2] = v & 0xff;
                row[x * 2 + 1] = v >> 8;
            } else {
                int bytes = bitsPerPixel / 8;
                // Blue, green, red; at 32 bits the fourth byte stays 0.
                row[x * bytes] = c.b;
                row[x * bytes + 1] = c.g;
                row[x * bytes + 2] = c.r;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
