// The card after a win. It counts the score up step by step, lights the stars, and celebrates a new best; the buttons
// work all the while.
#pragma once

#include "game/Screens/CardStar.hpp"
#include "game/Screens/ResultCard.hpp"
#include "game/Screens/ScreenGame/LevelResult.hpp"

#include <vector>

namespace game {

struct ContentGameOverLevelWinParams {
    const LevelEntry& currentLevel;
    LevelResult result;
    Background& background;
};

class ContentGameOverLevelWin : public ResultCard {
public:
    ContentGameOverLevelWin(Application& application, rk::RKContentStack& stack,
                            const ContentGameOverLevelWinParams& params);

    /// What the win came to.
    const LevelResult& result() const { return result_; }

private:
    void addStars();
    void addHighScore();
    void addButtons();
    rk::StyledText& addBestLabel(int score);

    // The chain, in its order.
    void onShown() override;
    void startScoreAnimation(std::size_t step);
    void makeScoreLabelAnimation(const std::string& label, Callback onDone);
    void startLevelWinAnimation();
    void startHighScoreAnimation();
    void rockShareButton(double angle);

    void next();
    void share();

    LevelResult result_;
    engine::Group& box_;
    std::vector<CardStar*> stars_;
    rk::UpdatableText* totalScoreText_ = nullptr;
    rk::StyledText* bestLabel_ = nullptr;
    engine::DisplayObject* newHighScoreImage_ = nullptr;
    engine::DisplayObject* facebookButton_ = nullptr;
    /// Menu, Retry and Next.
    std::vector<engine::DisplayObject*> buttons_;
};

} // namespace game
