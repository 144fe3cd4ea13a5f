// A picture that shows one frame for each named state, such as a star that is on or off.
#pragma once

#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/display/buttons/StateKey.hpp"

#include <map>
#include <optional>
#include <string>

namespace rk {

class StateImage : public engine::Sprite {
public:
    /// `states` names each state's frame. Throws for a frame that the sheet lacks.
    StateImage(engine::Engine& engine, const LoadedSheet& sheet, const std::map<StateKey, std::string>& states);

    /// Throws for an unknown state.
    void setImageState(const StateKey& state);
    /// Absent until one is set.
    const std::optional<StateKey>& imageState() const { return imageState_; }

    /// The name of the sequence that shows a state.
    static std::string stateToSequenceKey(const StateKey& state) { return state.toString(); }

private:
    std::optional<StateKey> imageState_;
};

} // namespace rk
