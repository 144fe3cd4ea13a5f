// The tunes that levels are played to: one wave of gloops for each phrase, one right tap for each note.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Note numbers in semitones, from 1 (middle C) to 24. Never empty, and no longer than the largest wave.
using Phrase = std::vector<int>;
using Song = std::vector<Phrase>;

/// Every tune, under the name by which a level asks for it.
const std::map<std::string, Song, std::less<>>& songs();

/// Null when no tune has that name.
const Song* findSong(std::string_view name);

} // namespace game
