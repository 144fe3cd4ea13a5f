// A star on a card. After its delay it lights up and swings, or stays dark.
#pragma once

#include "rkgamekit/RKLibrary.hpp"

namespace game {

class CardStar : public engine::Group, public rk::RKGameObject {
public:
    void start(double delay, bool isActive);

protected:
    CardStar(rk::RKLibrary& lib, const rk::SpriteSheet& sheet, rk::GameObjectNotifications notifications);

    virtual void makeOnAnimation();
    /// Turns the picture out to a full circle and back, without end.
    void swing(double period);

    rk::RKLibrary& lib_;
    rk::StateImage& picture_;

private:
    void makeOffAnimation();
};

/// The small one of the pre-level card, which pops in from twice its size.
class ContentPreGameStar : public CardStar {
public:
    ContentPreGameStar(rk::RKLibrary& lib, const rk::SpriteSheet& sheet, rk::GameObjectNotifications notifications);

private:
    void makeOnAnimation() override;
};

/// The big one of the level-complete card, which chimes and grows in front of a turning light.
class Star : public CardStar {
public:
    /// The index is the place in the row, from 1.
    Star(rk::RKLibrary& lib, const rk::SpriteSheet& sheet, rk::GameObjectNotifications notifications, int index = 1);

private:
    void makeOnAnimation() override;

    engine::DisplayObject& spinLight_;
    int index_;
};

} // namespace game
