// Writes PageFacts.js, the facts that the page's script shares with the program, made from the
// program's own declarations at build time: the event kinds and the modifier bits of
// PageEvents.h, the keys of PageKeys.h, the table's size, which the page fits into itself before
// the program has made the table, the layout of the structures that cross between them
// (PageEvent, PageDesigns.h) at their members' places, and the card library's place-holder at each
// scale (ScaledPictures.h), and the fonts of the table's texts (TableLayout.h). Run by the build
// under node.
#include "CssFont.h"
#include "PageDesigns.h"
#include "PageEvents.h"
#include "PageKeys.h"
#include "ScaledPictures.h"
#include "TableLayout.h"
#include "TableSize.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A member of a structure as the script reads and writes it (Elements.js): its name, its place
// from the structure's start, and its kind: 'i' an int, 'b' a bool, 'd' a double, 's' a text.
struct Member
{
    const char* name;
    std::size_t offset;
    char kind;
};

template <typename T> constexpr char kindOf();
template <> constexpr char kindOf<int>() { return 'i'; }
template <> constexpr char kindOf<bool>() { return 'b'; }
template <> constexpr char kindOf<double>() { return 'd'; }
template <> constexpr char kindOf<const char*>() { return 's'; }

#define MEMBER(Structure, name) Member{#name, offsetof(Structure, name), kindOf<decltype(Structure::name)>()}

void structure(const char* name, const std::vector<Member>& members)
{
    std::printf("  %s: [", name);
    for (const Member& m : members)
        std::printf("['%s', %zu, '%c'], ", m.name, m.offset, m.kind);
    std::printf("],\n");
}

void eventKinds()
{
    const std::pair<const char*, int> kinds[] = {
        {"KeyDown", PageEvent::KeyDown},         {"KeyUp", PageEvent::KeyUp},
        {"Click", PageEvent::Click},             {"Step", PageEvent::Step},
        {"MousePress", PageEvent::MousePress},   {"MouseRelease", PageEvent::MouseRelease},
        {"Menu", PageEvent::Menu},               {"Tick", PageEvent::Tick},
        {"Close", PageEvent::Close},             {"Exposed", PageEvent::Exposed},
        {"RatioChanged", PageEvent::RatioChanged}, {"BoxClosed", PageEvent::BoxClosed},
        {"FocusMoved", PageEvent::FocusMoved},   {"PictureMissing", PageEvent::PictureMissing},
        {"Activate", PageEvent::Activate},
    };
    static_assert(std::size(kinds) == PageEvent::KindCount - 1, "every event kind is written out");
    std::printf("  Event: {");
    for (const auto& [name, kind] : kinds)
        std::printf(" %s: %d,", name, kind);
    std::printf(" },\n");
}

} // namespace

int main()
{
    std::printf("// Made by the build from the program's declarations (emscripten/facts/MakePageFacts.cpp).\n"
                "var GapjackFacts = {\n");
    eventKinds();
    std::printf("  TableClient: { width: %d, height: %d },\n", TableWidth, TableHeight);
    std::printf("  Modifier: { Ctrl: %d, Alt: %d, Shift: %d },\n", PageEvent::Ctrl, PageEvent::Alt, PageEvent::Shift);
    std::printf("  Keys: new Map([");
    for (const PageKey& key : pageKeys())
        std::printf("['%s', %d], ", key.name.c_str(), key.code);
    std::printf("]),\n");
    structure("EventLayout", {MEMBER(PageEvent, kind), MEMBER(PageEvent, target), MEMBER(PageEvent, key),
                        MEMBER(PageEvent, flags), MEMBER(PageEvent, x), MEMBER(PageEvent, y),
                        MEMBER(PageEvent, value)});
    structure("LabelDesign",
              {MEMBER(PageLabelDesign, left), MEMBER(PageLabelDesign, top), MEMBER(PageLabelDesign, width),
               MEMBER(PageLabelDesign, height), MEMBER(PageLabelDesign, caption), MEMBER(PageLabelDesign, font),
               MEMBER(PageLabelDesign, colour), MEMBER(PageLabelDesign, fontColour), MEMBER(PageLabelDesign, across),
               MEMBER(PageLabelDesign, down), MEMBER(PageLabelDesign, underline),
               MEMBER(PageLabelDesign, transparent), MEMBER(PageLabelDesign, wordWrap),
               MEMBER(PageLabelDesign, autoSize), MEMBER(PageLabelDesign, fitHeight), MEMBER(PageLabelDesign, link),
               MEMBER(PageLabelDesign, messageLine)});
    structure("ButtonDesign",
              {MEMBER(PageButtonDesign, left), MEMBER(PageButtonDesign, top), MEMBER(PageButtonDesign, width),
               MEMBER(PageButtonDesign, height), MEMBER(PageButtonDesign, caption), MEMBER(PageButtonDesign, font),
               MEMBER(PageButtonDesign, colour), MEMBER(PageButtonDesign, fontColour),
               MEMBER(PageButtonDesign, shown), MEMBER(PageButtonDesign, isDefault)});
    // The place-holder's file at each scale, smallest first: a screen's ratio draws from the first
    // scale at least as large, or from the largest.
    std::printf("  PlaceHolders: [");
    for (std::size_t scale = 0; scale < ScaledPictures::Scales.size(); ++scale)
        std::printf("[%g, '%s'], ", ScaledPictures::Scales[scale],
                    ScaledPictures::fileName(scale, ScaledPictures::Symbol).c_str());
    std::printf("],\n");
    std::printf("  TableFonts: [");
    for (const FontDesign& font : {TableLayout::Large, TableLayout::Small, TableLayout::OnButtons})
        std::printf("'%s', ", cssFont(font).c_str());
    std::printf("],\n");
    std::printf("};\n");
}
