// The program's icon and version resource, as Windows itself reads them from the program's file.
#include "WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The program, beside this test in the build, opened for its resources alone.
std::wstring programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    // The call returns the length without the NUL, or 0 on failure. An empty path has no
    // backslash, and npos + 1 is 0, so the result is then the bare file name.
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"gapjack.exe";
}

HMODULE programFile()
{
    // Loaded once at the first call and never freed, so pointers into its resources stay valid for
    // the whole run. As a data file, none of its code runs. A failed load is kept as null.
    static HMODULE program =
        LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    return program;
}

// A view into the loaded module, which owns the bytes. Null data means the resource was not found.
struct ResourceBytes {
    const std::uint8_t* data = nullptr;
    DWORD size = 0;
};

// Resource types by number, as the resource compiler stores them.
constexpr int IconPicture = 3, IconGroup = 14;

ResourceBytes resource(HMODULE module, int id, int type)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(type));
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    // Resource memory needs no unlocking or freeing; it lives as long as the module.
    return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module, found)};
}

// One entry of an icon group as the resource compiler stores it (GRPICONDIRENTRY): the icon file's
// directory entry with the picture's resource id in place of its offset.
struct GroupEntry {
    int side;
    int bitsPerPixel;
    int id;
};

std::uint16_t word(const std::uint8_t* at)
{
    // Low byte first, read bytewise so that alignment does not matter: 0x20, 0x00 gives 32.
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::vector<GroupEntry> groupEntries(const ResourceBytes& group)
{
    constexpr DWORD HeaderSize = 6, EntrySize = 14;
    std::vector<GroupEntry> entries;
    // The second word is the type, and 1 marks icons. Anything else, or a group too short for its
    // header, gives an empty list.
    if (group.size < HeaderSize || word(group.data + 2) != 1)
        return entries;
    const int count = word(group.data + 4);
    // The stated count is not enough by itself: each entry must also fit. A group of 34 bytes
    // holds two, 6 + 2 * 14, even if its header says three.
    for (int i = 0; i < count && HeaderSize + (i + 1) * EntrySize <= group.size; ++i) {
        const std::uint8_t* entry = group.data + HeaderSize + i * EntrySize;
        // The width is one byte, which cannot hold 256, so the format writes that as 0.
        entries.push_back({entry[0] == 0 ? 256 : entry[0], word(entry + 6), word(entry + 12)});
    }
    return entries;
}

int iconWidth(HICON icon)
{
    ICONINFO info{};
    // On success this makes new bitmaps that the caller must delete, hence the clean-up below.
    // Failure gives width 0, which matches no entry.
    if (!GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    // An icon without a colour bitmap has only the mask, which has the same width.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

std::wstring versionText(const std::vector<BYTE>& info, const wchar_t* name)
{
    // The block is named by language and code page in hexadecimal: 0409 is US English and 04B0 is
    // 1200, Unicode. Strings stored under another pair are not found.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || !text)
        return L"(none)";
    return text;
}

} // namespace

TEST(AppResourcesTest, IconHoldsEverySizeWindowsShowsAndEachPictureOpens)
{
    HMODULE module = programFile();
    ASSERT_NE(module, nullptr) << "cannot open gapjack.exe";
    const ResourceBytes group = resource(module, 1, IconGroup);
    ASSERT_NE(group.data, nullptr) << "no icon group 1";

    std::vector<int> sides;
    for (const GroupEntry& entry : groupEntries(group)) {
        sides.push_back(entry.side);
        EXPECT_EQ(entry.bitsPerPixel, 32) << entry.side << " pixels";
        const ResourceBytes picture = resource(module, entry.id, IconPicture);
        ASSERT_NE(picture.data, nullptr) << entry.side << " pixels: no picture " << entry.id;
        // Every size must be stored as PNG, the small ones too.
        EXPECT_EQ(std::memcmp(picture.data, "\x89PNG", 4), 0) << entry.side << " pixels";
        // With 0 by 0 and no default-size flag, Windows keeps the picture's own size, so the width
        // measured next is the real one and not a scaled one. 0x00030000 is the format version the
        // call expects.
        HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(picture.data), picture.size, TRUE, 0x00030000,
                                              0, 0, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << entry.side << " pixels: Windows cannot open the picture";
        EXPECT_EQ(iconWidth(icon), entry.side);
        DestroyIcon(icon);
        // Windows' own choice for a screen that wants this size is this very picture.
        EXPECT_EQ(LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group.data), TRUE, entry.side, entry.side, LR_DEFAULTCOLOR),
                  entry.id)
            << entry.side << " pixels";
    }
    // Checks the order as well as the sizes, and also catches an empty group, for which the loop
    // above would have tested nothing.
    EXPECT_EQ(sides, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

TEST(AppResourcesTest, VersionNamesTheGameItsMakerAndVersion)
{
    const std::wstring file = programPath();
    // The size is 0 when there is no version resource, which leaves the vector empty.
    std::vector<BYTE> info(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    ASSERT_FALSE(info.empty()) << "no version resource";
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root block is the fixed binary part, and the pointer leads into `info`.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 2));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 2));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(versionText(info, L"ProductName"), L"Gapjack");
    EXPECT_EQ(versionText(info, L"ProductVersion"), L"2.0.0.0");
    EXPECT_EQ(versionText(info, L"FileVersion"), L"2.0.0.0");
    EXPECT_EQ(versionText(info, L"OriginalFilename"), L"gapjack.exe");
    EXPECT_EQ(versionText(info, L"CompanyName"), wideFromUtf8(GAPJACK_MAKER));
    EXPECT_EQ(versionText(info, L"LegalCopyright"), wideFromUtf8(GAPJACK_COPYRIGHT));
    EXPECT_NE(versionText(info, L"FileDescription").find(L"card game"), std::wstring::npos);
}
