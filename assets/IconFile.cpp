#include "IconFile.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

// A PNG file starts with its signature and then its header chunk, whose first fields are the
// width and the height in big-endian order.
constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t HeaderChunkType = 12;
constexpr std::size_t HeaderWidth = 16;
constexpr std::size_t HeaderEnd = 24;

constexpr int LargestIcon = 256;
constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
}

int squareSide(const IconPicture& picture)
{
    const std::string& png = picture.png;
    if (png.size() < HeaderEnd || png.compare(0, PngSignature.size(), PngSignature) != 0
        || png.compare(HeaderChunkType, 4, "IHDR") != 0)
        throw std::invalid_argument(picture.name + ": not a PNG picture");
    const std::uint32_t width = bigEndian32(png, HeaderWidth);
    const std::uint32_t height = bigEndian32(png, HeaderWidth + 4);
    if (width != height)
        throw std::invalid_argument(picture.name + ": an icon picture must be square, not "
                                    + std::to_string(width) + " x " + std::to_string(height));
    if (width < 1 || width > LargestIcon)
        throw std::invalid_argument(picture.name + ": an icon picture has 1 to 256 pixels a side, not "
                                    + std::to_string(width));
    return static_cast<int>(width);
}

} // namespace

std::string iconFile(const std::vector<IconPicture>& pictures)
{
    if (pictures.empty())
        throw std::invalid_argument("an icon needs at least one picture");
    if (pictures.size() > 0xffff)
        throw std::invalid_argument("an icon holds at most 65535 pictures");

    std::string directory;
    appendLittleEndian(directory, 0, 2); // reserved
    appendLittleEndian(directory, 1, 2); // an icon, not a cursor
    appendLittleEndian(directory, static_cast<std::uint32_t>(pictures.size()), 2);

    std::string images;
    std::set<int> sides;
    std::size_t offset = DirectorySize + EntrySize * pictures.size();
    for (const IconPicture& picture : pictures) {
        const int side = squareSide(picture);
        if (!sides.insert(side).second)
            throw std::invalid_argument(picture.name + ": a second picture of " + std::to_string(side) + " pixels");
        if (offset + picture.png.size() > 0xffffffffu)
            throw std::invalid_argument(picture.name + ": too large for an icon file");
        // The size fields are one byte each, where 0 stands for 256. Windows chooses among the
        // entries by the colour depth given here; the PNG pictures are 32-bit RGBA.
        directory += static_cast<char>(side == LargestIcon ? 0 : side);
        directory += static_cast<char>(side == LargestIcon ? 0 : side);
        directory += '\0'; // no palette
        directory += '\0'; // reserved
        appendLittleEndian(directory, 1, 2);  // colour planes
        appendLittleEndian(directory, 32, 2); // bits per pixel
        appendLittleEndian(directory, static_cast<std::uint32_t>(picture.png.size()), 4);
        appendLittleEndian(directory, static_cast<std::uint32_t>(offset), 4);
        offset += picture.png.size();
        images += picture.png;
    }
    return directory + images;
}
