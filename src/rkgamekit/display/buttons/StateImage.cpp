/*
 * Maps each state to a sequence of a single frame, so that changing the state means switching the
 * sprite's sequence.
 */
#include "rkgamekit/display/buttons/StateImage.hpp"

#include "engine/base/Error.hpp"

namespace rk {
namespace {

std::vector<engine::Sequence> sequencesOf(const SheetInfo& table, const std::map<StateKey, std::string>& states)
{
    std::vector<engine::Sequence> sequences;
    for (const auto& [state, frameName] : states) {
        const auto frame = table.getFrameIndex(frameName);
        if (!frame)
            throw engine::Error("ERROR : RKStyle : newStateImage - cant find image " + frameName);
        // The quotes that `stateToSequenceKey` puts around texts keep the names unique: the key
        // "true" and the boolean true get separate sequences.
        sequences.push_back({.name = StateImage::stateToSequenceKey(state), .frames = {*frame}, .loopCount = 1});
    }
    return sequences;
}

} // namespace

StateImage::StateImage(engine::Engine& engine, const LoadedSheet& sheet, const std::map<StateKey, std::string>& states)
    : Sprite(engine, sheet.imageSheet, sequencesOf(*sheet.sheetInfo, states))
{}

void StateImage::setImageState(const StateKey& state)
{
    // Comes first because it throws for an unknown state, which leaves `imageState_` as it was.
    setSequence(stateToSequenceKey(state));
    imageState_ = state;
}

} // namespace rk
