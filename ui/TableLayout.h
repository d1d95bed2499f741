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

inline constexpr FontDesign Large{"Arial", 19, true};
inline constexpr FontDesign Small{"Arial", 13, true};
inline constexpr FontDesign SmallUnderlined{"Arial", 13, true, false, true};
inline constexpr FontDesign OnButtons{"Arial", 16, true};

inline constexpr FormDesign Form{"Form1", ApplicationTitle, FormDesign::Kind::MainWindow, {TableWidth, TableHeight},
                                 {197, 165}, FormDesign::Background::Fixed, Black, Yellow};

// The message line, which a screen reader also hears the news of each step through.
inline const LabelDesign labMessage{"labMessage", {24, 136, 273, 26}, "", &Large, Yellow, Black,
                                    false, Across::Centre, Down::Centre, false, false, false, false, true};
inline const LabelDesign labAnte{"labAnte", {115, 178, 74, 26}, "", &Large, WindowText, Yellow,
                                 false, Across::Centre, Down::Centre};
inline const LabelDesign labAccount{"labAccount", {216, 178, 91, 26}, "", &Large, WindowText, Red,
                                    false, Across::Centre, Down::Centre};
inline const LabelDesign Label1{"Label1", {98, 212, 112, 16}, "Brought to you by", &Small, Yellow, Black,
                                false, Across::Left, Down::Centre, false, true};
inline const LabelDesign Label2{"Label2", {38, 228, 249, 16}, MakerWebAddress, &SmallUnderlined, Lime, Black,
                                false, Across::Left, Down::Centre, true, false, true, true};
// Holds the table's background picture; never shown.
inline constexpr ImageDesign imgBackGround{"imgBackGround", {0, 0, 10, 10}, false};
// The hand buttons take no key of their own: a key the hook passes on never plays a hand.
inline const ButtonDesign cmdAnteUp{"cmdAnteUp", {14, 178, 91, 26}, "Ante Up", &OnButtons, WindowText, ButtonFace,
                                    true, false, false};
inline const ButtonDesign cmdDouble{"cmdDouble", {14, 178, 91, 26}, "Bet", &OnButtons, WindowText, ButtonFace,
                                    false, false, false};
inline const ButtonDesign cmdStand{"cmdStand", {115, 178, 91, 26}, "Stand", &OnButtons, WindowText, ButtonFace,
                                   false, false, false};
inline const UpDownDesign UpDown{"UpDown", {189, 178, 17, 26}, MinimumAnte, stakeLimitFor(StartingAccount), AnteStep,
                                 MinimumAnte, "Ante", "Raise the ante", "Lower the ante", WindowText, ButtonFace};

inline constexpr const char* Blinker = "Blinker";
inline constexpr int BlinkerIntervalMs = GamePace::BlinkerIntervalMs;

inline constexpr const char* MainMenu1 = "MainMenu1";
inline const std::vector<MenuDesign> Menus{
    {{"Game1", "&Game"},
     {{"New1", "Start &Again", {KeyCode::letter('N'), true}}, {"N2", "-"}, {"Quit1", "&Quit", {KeyCode::letter('Q'), true}}}},
    {{"Help1", "&Help"}, {{"Howtoplay1", "&Contents", {KeyCode::F1}}, {"AboutGapjack1", "&About..."}}},
};

// Tab moves among the shown buttons in this order; the stepper is no stop.
inline constexpr const char* TabOrder[] = {"cmdAnteUp", "cmdDouble", "cmdStand"};

// The card slots' top-left corners: the first at (24, 24), each next one 101 to the right.
inline constexpr Point FirstSlot{24, 24};
inline constexpr int SlotSpacing = 101;

} // namespace TableLayout
