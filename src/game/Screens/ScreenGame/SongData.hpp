// The tunes that levels are played to: one wave of gloops for each phrase, one right tap for each note.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace notes {

/// The piano's keys by name, `s` for sharp and `b` for flat.
// clang-format off
enum Note {
    C4 = 1, Cs4, D4, Ds4, E4, F4, Fs4, G4, Gs4, A4, Bb4, B4,
    C5,     Cs5, D5, Ds5, E5, F5, Fs5, G5, Gs5, A5, Bb5, B5,
};
// clang-format on

} // namespace notes

/// Note numbers in semitones, from 1 (middle C) to 24. Never empty, and no longer than the largest wave.
using Phrase = std::vector<int>;
using Song = std::vector<Phrase>;

/// Every tune, under the name by which a level asks for it.
const std::map<std::string, Song, std::less<>>& songs();

/// Null when no tune has that name.
const Song* findSong(std::string_view name);

} // namespace game
