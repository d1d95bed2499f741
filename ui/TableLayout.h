#pragma once

#include "ControlDesign.h"
#include "GamePace.h"
#include "KeyCodes.h"
#include "MakerAddress.h"
#include "Rules.h"
#include "TableSize.h"

#include <vector>

// The table window as it is made: every number and text of its layout, its controls in the
// order they are created (which is also the order the labels are painted over the background),
// its menu and its tab order.
namespace TableLayout {

// The application's title: the table window's caption, and the title of the start-up failure box.
inline constexpr const char* ApplicationTitle = "Gapjack";

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Lime{0, 255, 0};
// The desktop's own colours for window text and buttons vary; these keep the ante and the
// account legible on their yellow and red whatever the theme.
inline constexpr Rgb WindowText{0, 0, 0};
inline constexpr Rgb ButtonFace{240, 240, 240};

inline constexpr FontDesign Large{.face = "Arial", .pixelSize = 19, .bold = true};
inline constexpr FontDesign Small{.face = "Arial", .pixelSize = 13, .bold = true};
inline constexpr FontDesign SmallUnderlined{.face = "Arial", .pixelSize = 13, .bold = true, .underline = true};
inline constexpr FontDesign OnButtons{.face = "Arial", .pixelSize = 16, .bold = true};

inline constexpr FormDesign Form{.name = "Form1",
                                 .caption = ApplicationTitle,
                                 .kind = FormDesign::Kind::MainWindow,
                                 .clientSize = {TableWidth, TableHeight},
                                 .firstPosition = {197, 165},
                                 .background = FormDesign::Background::Fixed,
                                 .colour = Black,
                                 .fontColour = Yellow};

// The message line, which a screen reader also hears the news of each step through.
inline const LabelDesign labMessage{.name = "labMessage",
                                    .bounds = {24, 136, 273, 26},
                                    .caption = "",
                                    .font = &Large,
                                    .fontColour = Yellow,
                                    .colour = Black,
                                    .transparent = false,
                                    .across = Across::Centre,
                                    .down = Down::Centre,
                                    .messageLine = true};
// The ante and the account: black figures on a box of their own colour.
inline LabelDesign moneyLabel(const char* name, Rect bounds, Rgb colour)
{
    return {.name = name,
            .bounds = bounds,
            .caption = "",
            .font = &Large,
            .fontColour = WindowText,
            .colour = colour,
            .transparent = false,
            .across = Across::Centre,
            .down = Down::Centre};
}
inline const LabelDesign labAnte = moneyLabel("labAnte", {115, 178, 74, 26}, Yellow);
inline const LabelDesign labAccount = moneyLabel("labAccount", {216, 178, 91, 26}, Red);
inline const LabelDesign Label1{.name = "Label1",
                                .bounds = {98, 212, 112, 16},
                                .caption = "Brought to you by",
                                .font = &Small,
                                .fontColour = Yellow,
                                .colour = Black,
                                .transparent = false,
                                .across = Across::Left,
                                .down = Down::Centre,
                                .autoSize = true};
inline const LabelDesign Label2{.name = "Label2",
                                .bounds = {38, 228, 249, 16},
                                .caption = MakerWebAddress,
                                .font = &SmallUnderlined,
                                .fontColour = Lime,
                                .colour = Black,
                                .transparent = false,
                                .across = Across::Left,
                                .down = Down::Centre,
                                .wordWrap = true,
                                .fitHeight = true,
                                .link = true};
// Holds the table's background picture; never shown.
inline constexpr ImageDesign imgBackGround{.name = "imgBackGround", .bounds = {0, 0, 10, 10}, .shown = false};
// The hand buttons take no key of their own: a key the hook passes on never plays a hand.
inline ButtonDesign handButton(const char* name, Rect bounds, const char* caption, bool shown)
{
    return {.name = name,
            .bounds = bounds,
            .caption = caption,
            .font = &OnButtons,
            .fontColour = WindowText,
            .colour = ButtonFace,
            .shown = shown,
            .isDefault = false,
            .ownKeys = false};
}
inline const ButtonDesign cmdAnteUp = handButton("cmdAnteUp", {14, 178, 91, 26}, "Ante Up", true);
inline const ButtonDesign cmdDouble = handButton("cmdDouble", {14, 178, 91, 26}, "Bet", false);
inline const ButtonDesign cmdStand = handButton("cmdStand", {115, 178, 91, 26}, "Stand", false);
inline const UpDownDesign UpDown{.name = "UpDown",
                                 .bounds = {189, 178, 17, 26},
                                 .min = MinimumAnte,
                                 .max = stakeLimitFor(StartingAccount),
                                 .increment = AnteStep,
                                 .position = MinimumAnte,
                                 .accessibleName = "Ante",
                                 .upAccessibleName = "Raise the ante",
                                 .downAccessibleName = "Lower the ante",
                                 .fontColour = WindowText,
                                 .colour = ButtonFace};

inline constexpr const char* Blinker = "Blinker";
inline constexpr int BlinkerIntervalMs = GamePace::BlinkerIntervalMs;

inline constexpr const char* MainMenu1 = "MainMenu1";
inline const std::vector<MenuDesign> Menus{
    {.title = {.name = "Game1", .caption = "&Game"},
     .entries = {{.name = "New1", .caption = "Start &Again", .shortCut = {.key = KeyCode::letter('N'), .ctrl = true}},
                 {.name = "N2", .caption = "-"},
                 {.name = "Quit1", .caption = "&Quit", .shortCut = {.key = KeyCode::letter('Q'), .ctrl = true}}}},
    {.title = {.name = "Help1", .caption = "&Help"},
     .entries = {{.name = "Howtoplay1", .caption = "&Contents", .shortCut = {.key = KeyCode::F1}},
                 {.name = "AboutGapjack1", .caption = "&About..."}}},
};

// Tab moves among the shown buttons in this order; the stepper is no stop.
inline constexpr const char* TabOrder[] = {"cmdAnteUp", "cmdDouble", "cmdStand"};

// The card slots' top-left corners: the first at (24, 24), each next one 101 to the right.
inline constexpr Point FirstSlot{24, 24};
inline constexpr int SlotSpacing = 101;

} // namespace TableLayout
