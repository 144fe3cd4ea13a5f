/*
 * Defines the sounds and sorts them into two groups for loading. The helpers turn a bare file name
 * into a record, either a one-off effect or an endless background track. Objects in this file are
 * initialised from top to bottom, so the single variants must stand above the lists, and all
 * sounds above the groups. Code that runs during the static initialisation of another file cannot
 * count on them being ready. A new effect or track must be added to kGeneralSoundGroup by hand,
 * while kGameSoundGroup takes in the whole of kNotes.
 */
#include "game/RKConfig/RKAudioConfig.hpp"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace game {
namespace {

using rk::SoundInfo;

constexpr double kMusicFadeIn = 1000;

// Takes the name without folder or extension: "snd_menu_select_level" gives
// "assets/Sounds/snd_menu_select_level.mp3". Nothing here checks that the file exists.
std::string fileOf(std::string_view name)
{
    return fmt::format("assets/Sounds/{}.mp3", name);
}

SoundInfo effect(std::string_view name)
{
    return {.file = fileOf(name), .mediaAPIType = rk::MediaAPIType::sfx};
}

// The fade-in is common to all tracks, while each brings its own fade-out. Unlike effect, this
// leaves mediaAPIType at its default.
SoundInfo music(std::string_view name, double fadeout)
{
    return {.file = fileOf(name),
            .isBackground = true,
            .loops = engine::kEndlessLoops,
            .fadein = kMusicFadeIn,
            .fadeout = fadeout};
}

// Each of the two expansions runs through all indices before the next begins, so a note's long
// sample lies kNoteCount places after its short one. Index 0 gives "snd_piano_nota_01" at 0 and
// "snd_piano_nota_longa_01" at 24. The files count from 1, padded to two digits, hence index + 1.
template <int... index>
std::array<SoundInfo, 2 * sizeof...(index)> pianoNotes(std::integer_sequence<int, index...>)
{
    return {effect(fmt::format("snd_piano_nota_{:02}", index + 1))...,
            effect(fmt::format("snd_piano_nota_longa_{:02}", index + 1))...};
}

// The variants have names of their own because kGeneralSoundGroup lists single sounds. Other files
// reach them through kSwipe and kWrongGloop.
const SoundInfo kSwipe1 = effect("snd_level_select_swipe_var_01");
const SoundInfo kSwipe2 = effect("snd_level_select_swipe_var_02");
const SoundInfo kSwipe3 = effect("snd_level_select_swipe_var_03");
const SoundInfo kWrongGloop1 = effect("snd_ingame_wrong_gloop_var_01");
const SoundInfo kWrongGloop2 = effect("snd_ingame_wrong_gloop_var_02");
const SoundInfo kWrongGloop3 = effect("snd_ingame_wrong_gloop_var_03");

} // namespace

namespace sounds {

// The sequence must have kNoteCount entries, or the array that comes back has another size and
// this does not compile.
const std::array<SoundInfo, 2 * kNoteCount> kNotes = pianoNotes(std::make_integer_sequence<int, kNoteCount>());

const SoundInfo kBGM = music("mus_gloopgroove_menu_theme_loop", 800);
const SoundInfo kUnderwaterLoop = music("bg_ingame_deepsea_loop", 600);
const SoundInfo kSurfaceLoop = music("bg_results_ocean_loop", 600);

const SoundInfo kGameTitle = effect("snd_title_anim_gloopgroove_swipe_in");
const SoundInfo kHomeScreenButton = effect("snd_title_anim_buttons_appears");
const SoundInfo kHomeScreenGloop = effect("snd_title_anim_gloop_appears_from_water");
// The exclamation mark is part of the file's name, which fileOf uses as it stands.
const SoundInfo kPlayBalloon = effect("snd_title_anim_buttons_play!_appears");
const SoundInfo kPlayButton = effect("snd_title_button_play");

const SoundInfo kButton = effect("snd_general_button_generic");
const rk::SoundList kSwipe{.variants = {kSwipe1, kSwipe2, kSwipe3}};
const SoundInfo kSelectLevel = effect("snd_menu_select_level");
const SoundInfo kModal = effect("snd_ingame_level_modal_appear");
const SoundInfo kTutorialEnd = effect("snd_ingame_tutorial_next_step");
const SoundInfo kPreGamePlayButton = effect("snd_ingame_level_modal_button_play");

const SoundInfo kReady = effect("snd_ingame_message_ready");
const SoundInfo kGroove = effect("snd_ingame_message_groove");
// A fourth variant would have to be added both here and in kGeneralSoundGroup.
const rk::SoundList kWrongGloop{.variants = {kWrongGloop1, kWrongGloop2, kWrongGloop3}};
const SoundInfo kCountdown1 = effect("snd_ingame_time_countdown_01");
const SoundInfo kCountdown2 = effect("snd_ingame_time_countdown_02");
const SoundInfo kCountdown3 = effect("snd_ingame_time_countdown_03");
const SoundInfo kTimeIsUp = effect("snd_ingame_times_up");

const SoundInfo kGameOver = effect("snd_endlevel_game_over");
const SoundInfo kGameWon = effect("snd_endlevel_gamewon");
const SoundInfo kCounting = effect("snd_results_score_counting");
const SoundInfo kStar1 = effect("snd_ingame_results_get_one_star");
const SoundInfo kStar2 = effect("snd_ingame_results_get_two_stars");
const SoundInfo kStar3 = effect("snd_ingame_results_get_three_stars");
const SoundInfo kNewBest = effect("snd_results_new_best");
const SoundInfo kNextLevel = effect("snd_results_button_next_level");
const SoundInfo kShare = effect("snd_results_button_share_pops");

} // namespace sounds

namespace groups {

using namespace sounds;

// clang-format off
const rk::SoundGroup kGeneralSoundGroup{.members = {
    kBGM, kUnderwaterLoop, kSurfaceLoop,
    kGameTitle, kHomeScreenButton, kHomeScreenGloop, kPlayBalloon, kPlayButton,
    kButton, kSwipe1, kSwipe2, kSwipe3, kSelectLevel, kModal, kTutorialEnd, kPreGamePlayButton,
    kReady, kGroove, kWrongGloop1, kWrongGloop2, kWrongGloop3, kCountdown1, kCountdown2, kCountdown3, kTimeIsUp,
    kGameOver, kGameWon, kCounting, kStar1, kStar2, kStar3, kNewBest, kNextLevel, kShare}};
// clang-format on

const rk::SoundGroup kGameSoundGroup{.members = {kNotes.begin(), kNotes.end()}};

} // namespace groups
} // namespace game
