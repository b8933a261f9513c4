#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// Every name the title loads or plays from the armature "ui_title", with the loop setting the title relies
// on, and the title's sounds. One place, so that a test can hold them against the generated files.
namespace title_assets {

// Where the title finds its files.
inline const std::vector<std::string> kSearchPaths = {"sound", "animate/ui_title", "pics"};

inline const std::string kArmature = "ui_title";
inline constexpr std::string_view kArmatureFile = "ui_title.ExportJson";

// Introduction: the background and the start button's entrance must end (their completions drive it).
inline const std::string kBackground = "ui_title_autorun01_bg";
inline const std::string kLogo = "ui_title_autorun01_logo";
inline const std::string kStartEntrance = "ui_title_autorun02_startbutton";
inline const std::string kBackgroundCycle = "ui_title_autorun03_bg_cycle";
inline const std::string kStartCycle = "ui_title_autorun03_startbutton";
inline const std::string kRankButton = "ui_title_autorun02_rankbutton";
inline const std::string kListButton = "ui_title_autorun02_listbutton";
// Laid over the rank or list button while its panel is open.
inline const std::string kRankButtonPressed = "ui_title_rankbutton_pressed";
inline const std::string kListButtonPressed = "ui_title_listbutton_pressed";
// Panels and overlays.
inline const std::string kRankPanel = "ui_title_rank";
inline const std::string kListPanel = "ui_title_list";
inline const std::string kLoading = "ui_title_loading";
inline const std::string kMissionSelectLoading = "ui_title_missionselect_loading";
inline const std::string kMissionSelectBoard = "ui_title_autorun04_missionselect";
// The mission grid, missions 1 … 6.
inline const std::array<std::string, 6> kMissionPictures = {"ui_title_m01", "ui_title_m02", "ui_title_m03",
                                                            "ui_title_m04", "ui_title_m05", "ui_title_m06"};
inline const std::array<std::string, 6> kMissionButtons = {"ui_title_m01button", "ui_title_m02button",
                                                           "ui_title_m03button", "ui_title_m04button",
                                                           "ui_title_m05button", "ui_title_m06button"};
// Laid over the picture of a locked mission, missions 2 … 6 (mission 1 is always open).
inline const std::array<std::string, 5> kLockedMissionPictures = {
    "ui_title_m02locked", "ui_title_m03locked", "ui_title_m04locked", "ui_title_m05locked", "ui_title_m06locked"};
// Rank badges, worst rank first (records::kRanksWorstFirst).
inline const std::array<std::string, 5> kBadges = {"ui_title_manymissrate", "ui_title_threemissrate",
                                                   "ui_title_twomissrate", "ui_title_onemissrate",
                                                   "ui_title_nomissrate"};

enum class Loop { Once, Loop, Either };
struct MovementUse {
  const std::string* name;
  Loop loop;
};
// Every movement above with the loop setting it needs; the grid and badge movements are the assets' choice.
inline const std::array<MovementUse, 14> kMovementUses = {{
    {&kBackground, Loop::Once},
    {&kLogo, Loop::Either},
    {&kStartEntrance, Loop::Once},
    {&kBackgroundCycle, Loop::Loop},
    {&kStartCycle, Loop::Loop},
    {&kRankButton, Loop::Either},
    {&kListButton, Loop::Either},
    {&kRankButtonPressed, Loop::Either},
    {&kListButtonPressed, Loop::Either},
    {&kRankPanel, Loop::Either},
    {&kListPanel, Loop::Either},
    {&kLoading, Loop::Either},
    {&kMissionSelectLoading, Loop::Either},
    {&kMissionSelectBoard, Loop::Either},
}};

// Sounds, from the search path "sound".
inline constexpr std::string_view kMusic = "title.wav";
inline constexpr std::string_view kStartSound = "titlestart.wav";
inline constexpr std::string_view kMissionChosenSound = "scoreup01.wav";
inline constexpr std::string_view kOpenSound = "scoreup02.wav";
inline constexpr std::string_view kCloseSound = "scoredown02.wav";
inline constexpr std::array<std::string_view, 4> kEffects = {kStartSound, kMissionChosenSound, kOpenSound, kCloseSound};

// Pictures of the best-score display, from the search path "pics".
inline constexpr std::string_view kMedalIcon = "ui_game_medal_icon.png";
inline constexpr std::string_view kMedalDigits = "ui_game_medal_number.png";
inline constexpr std::string_view kBestWell = "ui_title_best_well.png";  // a mission card's best score sits in it

}  // namespace title_assets
