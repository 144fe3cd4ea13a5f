// Shows each completed achievement as a banner that slides in at the top of the screen, stays a moment and slides out.
// Banners that come while one shows wait in a queue and follow one by one. While it shows its own banners it tells
// the manager to keep the game service's banner off.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"
#include "rkgamekit/display/panels/PanelStyles.hpp"
#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rk {

class RKStyle;
class RKTransitionImproved;
struct RKScreenDimensions;

/// The one kind of animation: a move to a point.
inline constexpr int kachievementsDisplayAnimationTypeMove = 1;

struct AchievementsDisplayAnimation {
    /// Any other type shows no animation, and ends at once.
    int animationType = kachievementsDisplayAnimationTypeMove;
    double animationTime = 1000;
    double animationDelay = 0;
    /// Where the banner goes: the middle of the screen's top edge when absent, the default `y` then being 25 within
    /// the screen for the way in and 25 above it for the way out.
    std::optional<double> x;
    std::optional<double> y;
};

struct AchievementsDisplayOptions {
    /// Where a new banner stands before it slides in; by default 25 above the middle of the screen's top edge.
    std::optional<double> notificationX;
    std::optional<double> notificationY;

    Style<BoxStyle> boxStyle;
    double boxWidth = 200;
    double boxHeight = 50;

    Style<TextStyle> titleStyle;
    double titleXOffset = 0;
    double titleYOffset = 0;
    /// Replaces the title's anchors.
    std::optional<ReferencePoint> titleReferencePoint;
    double titleAnchorX = 0.5;
    double titleAnchorY = 0.5;
    /// 0 for as large as the text.
    double titleWidth = 0;
    double titleHeight = 0;

    Style<TextStyle> descriptionStyle;
    double descriptionXOffset = 0;
    double descriptionYOffset = 0;
    std::optional<ReferencePoint> descriptionReferencePoint;
    double descriptionAnchorX = 0.5;
    double descriptionAnchorY = 0.5;
    double descriptionWidth = 0;
    double descriptionHeight = 0;

    double imageXOffset = 0;
    double imageYOffset = 0;

    /// Replaces the anchors of the banner's content.
    std::optional<ReferencePoint> referencePoint;
    double anchorX = 0.5;
    double anchorY = 0.5;

    AchievementsDisplayAnimation animateIn;
    AchievementsDisplayAnimation animateOut{.animationDelay = 500};
    bool displayNotification = true;
    /// The one manager to hear; without it the display hears them all and speaks to the app's current one.
    RKAchievementsManager* achievementsManager = nullptr;
};

struct AchievementsDisplayServices {
    engine::Runtime& runtime;
    const RKStyle& style;
    RKTransitionImproved& tweens;
    const RKScreenDimensions& screen;
    /// The app's current manager.
    const engine::Weak<RKAchievementsManager>& current;
};

class RKAchievementsDisplay : public engine::Group, public ImprovedTransitionControls {
public:
    static constexpr const char* kTransitionName = "notificationTransition";

    RKAchievementsDisplay(AchievementsDisplayServices services, AchievementsDisplayOptions options = {});

    const AchievementsDisplayOptions& options() const { return options_; }

    void displayAchievements(const std::vector<AchievementEntry>& entries);
    /// Shows it now, or queues it behind the banner that shows.
    void displayAchievement(const AchievementEntry& entry);
    /// Takes the banner out, and then shows the next one in the queue.
    void hideAchievement();
    /// A banner at (0, 0): the box, and on it what the entry's info holds.
    std::unique_ptr<engine::DisplayObject> newNotificationForAchievement(const AchievementEntry& entry) const;
    void animate(engine::DisplayObject& object, const std::string& transitionName,
                 const AchievementsDisplayAnimation& animation, std::function<void()> onComplete);
    /// Also turns the game service's banner the other way.
    void setDisplayNotification(bool isDisplayed);

    void enqueueAchievement(const AchievementEntry& entry) { queue_.push_back(entry); }
    std::optional<AchievementEntry> dequeueAchievement();
    void checkAchievementsQueue();

    void achievementsManagerListener(const AchievementsEvent& event);

    const std::deque<AchievementEntry>& queue() const { return queue_; }
    /// The banner on the screen, if any.
    engine::DisplayObject* notification() const { return notification_.get(); }
    RKAchievementsManager* achievementsManager() const { return manager_.get(); }

private:
    AchievementsDisplayServices services_;
    AchievementsDisplayOptions options_;
    std::deque<AchievementEntry> queue_;
    engine::Weak<engine::DisplayObject> notification_;
    engine::Weak<RKAchievementsManager> manager_;
};

} // namespace rk
