#pragma once
#include <array>
#include <string>
#include <string_view>

// Every name the battle loads or plays: armatures and their movements, pictures, layouts and sounds. One
// place, so that a test can hold them against the generated files.
namespace battle_assets {

inline constexpr int kMissions = 6;

// The search paths the battle sets as it starts: sounds, every armature folder, then the layouts.
inline constexpr std::array<std::string_view, 24> kSearchPaths = {"sound",
                                                                  "animate/ui_gamepoint",
                                                                  "animate/ui_game",
                                                                  "animate/npc01",
                                                                  "animate/npc02",
                                                                  "animate/npc03",
                                                                  "animate/npc04",
                                                                  "animate/npc05",
                                                                  "animate/npc06",
                                                                  "animate/npc07",
                                                                  "animate/npc08",
                                                                  "animate/npc09",
                                                                  "animate/npc10",
                                                                  "animate/npc11",
                                                                  "animate/npc12",
                                                                  "animate/npc13",
                                                                  "animate/npc14",
                                                                  "animate/npc15",
                                                                  "animate/npc16",
                                                                  "animate/npc17",
                                                                  "animate/bullet01",
                                                                  "animate/bullet02",
                                                                  "level",
                                                                  "level/gamebg_landscape"};
inline constexpr std::string_view kLandscapePath = "level/gamebg_landscape";
inline constexpr std::string_view kLevelPath = "level";
inline constexpr std::string_view kPicturePath = "pics";

// Armature files registered at the start, in this order.
inline constexpr std::array<std::string_view, 21> kArmatureFiles = {
    "ui_gamepoint.ExportJson", "ui_game.ExportJson", "npc01.ExportJson", "npc02.ExportJson", "npc03.ExportJson",
    "npc04.ExportJson",        "npc05.ExportJson",   "npc06.ExportJson", "npc07.ExportJson", "npc08.ExportJson",
    "npc09.ExportJson",        "npc10.ExportJson",   "npc11.ExportJson", "npc12.ExportJson", "npc13.ExportJson",
    "npc14.ExportJson",        "npc15.ExportJson",   "npc16.ExportJson", "npc17.ExportJson", "bullet01.ExportJson",
    "bullet02.ExportJson"};
inline const std::string kBoards = "ui_game";
inline const std::string kBanners = "ui_gamepoint";

// ui_gamepoint: the status banner and the brief's bonus banner.
inline const std::array<std::string, kMissions> kMissionBanners = {"mission01", "mission02", "mission03",
                                                                   "mission04", "mission05", "mission06"};
inline const std::string kNoMissBonusBanner = "nomissbonus";
inline const std::string kContact = "contact";
inline const std::string kNoMiss = "no_miss";
inline const std::string kClear = "clear";
inline const std::string kClearPerfect = "clear_perfect";
inline const std::array<std::string, 3> kMissBanners = {"1_miss", "2_miss", "3_miss"};

// ui_game.
inline const std::array<std::string, kMissions> kStartBoards = {
    "ui_game_start_nomissbonus01", "ui_game_start_nomissbonus02", "ui_game_start_nomissbonus03",
    "ui_game_start_nomissbonus04", "ui_game_start_nomissbonus05", "ui_game_start_nomissbonus06"};
inline const std::string kPauseButton = "ui_game_pause_pausebutton";
inline const std::string kLoading = "ui_game_loading";
inline const std::string kHelpAsk = "ui_game_helpask";
inline const std::array<std::string, 3> kHelpPages = {"ui_game_help01", "ui_game_help02", "ui_game_help03"};
inline const std::string kHelpPlayHint = "ui_game_help_playhint";
inline const std::array<std::string, 3> kHelpTabs = {"ui_game_help_help01button", "ui_game_help_help02button",
                                                     "ui_game_help_help03button"};
inline const std::string kHelpExit = "ui_game_help_helpexitbutton";
inline const std::string kHelpYes = "ui_game_help_yesbutton";
inline const std::string kHelpNo = "ui_game_help_nobutton";
inline const std::string kPauseBoard = "ui_game_pause_board";
inline const std::string kPauseShade = "ui_game_pause_darkbg";
inline const std::string kPauseBack = "ui_game_pause_backbutton";
inline const std::string kPauseRestart = "ui_game_pause_restartbutton";
inline const std::string kPausePlay = "ui_game_pause_playbutton";
inline const std::string kPauseTitle = "ui_game_pause";
inline const std::string kGameOverShade = "ui_game_failed_todarkbg";
inline const std::string kGameOverBoard = "ui_game_failedboard";
inline const std::string kRetryButton = "ui_game_endscore_retrybutton";
inline const std::string kEndBackButton = "ui_game_endscore_backbutton";
inline const std::string kNextButton = "ui_game_endscore_nextbutton";
inline const std::string kSuccessBoard = "ui_game_succeedboard";
// The stamp of a win with one, two, three and many misses.
inline const std::array<std::string, 4> kRateBoards = {
    "ui_game_succeedboard_onemissrate", "ui_game_succeedboard_twomissrate", "ui_game_succeedboard_threemissrate",
    "ui_game_succeedboard_manymissrate"};
// The board of a win with no miss, missions 1 … 5.
inline const std::array<std::string, kMissions - 1> kNoMissEnds = {
    "ui_game_end_nomissbonus01", "ui_game_end_nomissbonus02", "ui_game_end_nomissbonus03", "ui_game_end_nomissbonus04",
    "ui_game_end_nomissbonus05"};
inline const std::string kEndingBoard1 = "ui_game_perfectendboard01";
inline const std::string kEndingBoard2 = "ui_game_perfectendboard02";

// Each hero's roster pieces: its button, its locked face, the chosen marker and the line a tap on the locked
// face shows (kind 1 is never locked).
struct RosterEntry {
  std::string button, locked, marker, unlockHint;
};
inline const std::array<RosterEntry, 6> kRoster = {{
    {"ui_game_store_defaultbutton_standby", "", "ui_game_store_defaultbutton_selected", ""},
    {"ui_game_store_gunerbutton_standby", "ui_game_store_gunerbutton_m01locked", "ui_game_store_gunerbutton_selected",
     "ui_game_store_gunerbutton_m01lockedhint"},
    {"ui_game_store_tankbutton_standby", "ui_game_store_tankbutton_m02locked", "ui_game_store_tankbutton_selected",
     "ui_game_store_tankbutton_m02lockedhint"},
    {"ui_game_store_ufobutton_standby", "ui_game_store_ufobutton_m03locked", "ui_game_store_ufobutton_selected",
     "ui_game_store_ufobutton_m03lockedhint"},
    {"ui_game_store_walkerbutton_standby", "ui_game_store_walkerbutton_m04locked",
     "ui_game_store_walkerbutton_selected", "ui_game_store_walkerbutton_m04lockedhint"},
    {"ui_game_store_ironsuitbutton_standby", "ui_game_store_ironsuitbutton_m05locked",
     "ui_game_store_ironsuitbutton_selected", "ui_game_store_ironsuitbutton_m05lockedhint"},
}};

// Pictures of the top bar and the hints, from the search path "pics".
inline const std::string kMedalIcon = "ui_game_medal_icon.png";
inline const std::string kMedalDigits = "ui_game_medal_number.png";
inline const std::string kEnemyIcon = "ui_game_enemy_icon.png";
inline const std::string kEnemyDigits = "ui_game_enemy_number.png";
inline const std::string kHealthBoard = "ui_game_blood_board.png";
inline const std::string kHealthBelow = "ui_game_blood_below.png";
inline const std::string kHealthAbove = "ui_game_blood_above.png";
inline const std::string kBossBarBoard = "ui_game_bossblood_board.png";
inline const std::string kBossBarFill = "ui_game_bossblood_above.png";
inline const std::string kDangerHint = "ui_game_pchint_dangerbg.png";
inline const std::string kMissHint = "ui_game_pchint_missbg.png";
inline const std::string kShotWarningMarker = "ui_game_shot_warning.png";
inline const std::string kNewBestStamp = "ui_game_new_best.png";
inline const std::string kMissStamp = "ui_game_miss_stamp.png";
inline constexpr int kDigitWidth = 29;
inline constexpr int kDigitHeight = 42;

// The layout of mission 1 … 6.
std::string levelFile(int mission);
// Whether a layout node of this tag is a spawn point: an enemy stands there, its hit box 100 x 100 above it.
bool isSpawnTag(int tag);

// Sounds, from the search path "sound".
inline constexpr std::string_view kMusic = "title.wav";
inline constexpr std::string_view kContactSound = "hitwarning.wav";
inline constexpr std::string_view kOkSound = "scoreup01.wav";
inline constexpr std::string_view kOpenSound = "scoreup02.wav";
inline constexpr std::string_view kRefusedSound = "refused.wav";  // a locked hero tapped
inline constexpr std::string_view kCloseSound = "scoredown02.wav";
inline constexpr std::string_view kDangerSound = "danger.wav";
inline constexpr std::string_view kPenaltySound = "scoredown03.wav";
inline constexpr std::string_view kFailSound = "scoredown04.wav";
inline constexpr std::string_view kGameOverSound = "gameover.wav";
inline constexpr std::string_view kClearSound = "clear.wav";
inline constexpr std::string_view kPerfectSound = "perfect.wav";
inline constexpr std::string_view kPassSound = "gamepass.wav";
inline constexpr std::string_view kShotWarningSound = "shotwarning.wav";

// Every hero's sounds, whichever hero plays: preloaded with the battle, released when the hero leaves.
inline constexpr std::array<std::string_view, 27> kHeroSounds = {
    "pc01run.wav",       "pc02run.wav",       "pc03run.wav",       "pc04run.wav",       "pc05run.wav",
    "pc06run.wav",       "pc01ready.wav",     "pc02ready.wav",     "pc03ready.wav",     "pc04ready.wav",
    "pc05ready.wav",     "pc06ready.wav",     "pc01covermove.wav", "pc01gunfire.wav",   "pc02gunfire.wav",
    "pc03gunfire.wav",   "pc04gunfire.wav",   "pc05gunfire.wav",   "pc06gunfire.wav",   "pc01victory01.wav",
    "pc01victory02.wav", "pc02victory01.wav", "pc02victory02.wav", "pc03victory01.wav", "pc04victory01.wav",
    "pc05victory01.wav", "pc06victory01.wav"};

// Every other sound a battle can play, preloaded in this order (repeats stand where they were listed; the
// sound engine keeps one copy per file).
inline constexpr std::array<std::string_view, 64> kBattleSounds = {
    "hitwarning.wav",   "danger.wav",       "clear.wav",        "perfect.wav",         "gameover.wav",
    "gamepass.wav",     "hit01.wav",        "hitarmor.wav",     "hitwarning.wav",      "npc01fire.wav",
    "npc01standby.wav", "npc02fire.wav",    "npc02standby.wav", "npc03fire.wav",       "npc03standby.wav",
    "npc04fire.wav",    "npc04standby.wav", "npc05fire.wav",    "npc05standby.wav",    "npc06move01.wav",
    "npc06move02.wav",  "npc06fire.wav",    "npc07move01.wav",  "npc07fire.wav",       "npc08move01.wav",
    "npc08fire01.wav",  "npc08fire02.wav",  "npc09move01.wav",  "npc09fire02.wav",     "npc10fire.wav",
    "npc10standby.wav", "npc10fire.wav",    "npc10standby.wav", "npc11donotshoot.wav", "npc12move01.wav",
    "npc12fire.wav",    "pc04run.wav",      "npc13fire.wav",    "npc14move01.wav",     "npc14move02.wav",
    "npc14fire03.wav",  "npc15move01.wav",  "npc15move02.wav",  "npc15move03.wav",     "npc15fire02.wav",
    "npc15fire03.wav",  "npc15fire04.wav",  "npc01cover.wav",   "npc01hit.wav",        "npc01cover.wav",
    "npc01hit.wav",     "npc01cover.wav",   "npc01hit.wav",     "npc02hit.wav",        "npc03hit.wav",
    "npc04hit.wav",     "npc05hit.wav",     "npc10hit.wav",     "npcexp.wav",          "scoredown01.wav",
    "scoredown02.wav",  "scoreup03.wav",    "scoredown04.wav",  "npc01hit.wav"};

// Sounds a battle plays that the list above leaves out (the boards' presses, the penalty, the hostage saved):
// preloaded after it, so that no moment of the fight waits on a file.
inline constexpr std::array<std::string_view, 6> kUnlistedSounds = {kOkSound,        kOpenSound,        kPenaltySound,
                                                                    "scoreup04.wav", kShotWarningSound, kRefusedSound};

}  // namespace battle_assets
