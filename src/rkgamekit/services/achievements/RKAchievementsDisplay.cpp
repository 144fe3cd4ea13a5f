/*
 * Turns the manager's completed events into banners shown one at a time. An event leads to
 * `displayAchievement`, which slides a banner in or queues the entry; the end of the way in starts
 * `hideAchievement`, and the end of the way out removes the banner and takes the next entry from
 * the queue. `notification_` marks the place as taken, so it must be set before a banner's
 * animation starts and cleared before the queue is read.
 */
#include "rkgamekit/services/achievements/RKAchievementsDisplay.hpp"

#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/tweens/RKTransitionImproved.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

namespace rk {
namespace {

/// How far a banner stands from the screen's top edge: inside it when shown, outside before and after.
constexpr double kBannerEdgeDistance = 25;

// A reference point, when given, wins over both numbers.
engine::Point anchorOf(const std::optional<ReferencePoint>& referencePoint, double x, double y)
{
    return referencePoint ? convertReferencePointConstantsToAnchor(*referencePoint) : engine::Point{x, y};
}

} // namespace

// Fills in every absent position and turns reference points into anchors once, so the later code
// can read `options_` without looking at the screen again. With the screen's top at 0, a banner
// starts at y = -25, comes in to 25 and leaves to -25.
RKAchievementsDisplay::RKAchievementsDisplay(AchievementsDisplayServices services, AchievementsDisplayOptions options)
    : services_(services), options_(std::move(options))
{
    const RKScreenDimensions& screen = services_.screen;
    options_.notificationX = options_.notificationX.value_or(screen.centerX);
    options_.notificationY = options_.notificationY.value_or(screen.screenTop - kBannerEdgeDistance);
    options_.animateIn.x = options_.animateIn.x.value_or(screen.centerX);
    options_.animateIn.y = options_.animateIn.y.value_or(screen.screenTop + kBannerEdgeDistance);
    options_.animateOut.x = options_.animateOut.x.value_or(screen.centerX);
    options_.animateOut.y = options_.animateOut.y.value_or(screen.screenTop - kBannerEdgeDistance);

    const engine::Point anchor = anchorOf(options_.referencePoint, options_.anchorX, options_.anchorY);
    options_.anchorX = anchor.x;
    options_.anchorY = anchor.y;
    const engine::Point title = anchorOf(options_.titleReferencePoint, options_.titleAnchorX, options_.titleAnchorY);
    options_.titleAnchorX = title.x;
    options_.titleAnchorY = title.y;
    const engine::Point description =
        anchorOf(options_.descriptionReferencePoint, options_.descriptionAnchorX, options_.descriptionAnchorY);
    options_.descriptionAnchorX = description.x;
    options_.descriptionAnchorY = description.y;

    // Chosen once, here: `manager_` is the manager told about banners, while the listener below
    // decides separately whose events count.
    if (options_.achievementsManager)
        manager_ = options_.achievementsManager;
    else
        manager_ = services_.current.get();
    // Without a manager in the options, events from every manager pass; with one, those of the
    // others are dropped.
    services_.runtime.custom<AchievementsEvent>().connect(*this, [this](const AchievementsEvent& event) {
        if (!options_.achievementsManager || event.manager == options_.achievementsManager)
            achievementsManagerListener(event);
    });
    // Run again with the value already held, for its effect on the manager; `manager_` must be set
    // by now.
    setDisplayNotification(options_.displayNotification);
}

void RKAchievementsDisplay::displayAchievements(const std::vector<AchievementEntry>& entries)
{
    // Of three entries given while nothing shows, with the default animations, the first slides in
    // and the other two wait in order.
    for (const AchievementEntry& entry : entries)
        displayAchievement(entry);
}

void RKAchievementsDisplay::displayAchievement(const AchievementEntry& entry)
{
    if (notification_) {
        enqueueAchievement(entry);
        return;
    }
    auto banner = newNotificationForAchievement(entry);
    banner->setPosition({*options_.notificationX, *options_.notificationY});
    engine::DisplayObject& shown = insert(std::move(banner));
    // Set before the animation starts: a type other than a move calls `hideAchievement` at once,
    // and that finds the banner through this reference.
    notification_ = shown;
    // No timer holds the banner in place; the delay of the way out does. By default it takes 1000
    // to come in, stands for 500 and takes 1000 to leave.
    animate(shown, kTransitionName, options_.animateIn, [this] { hideAchievement(); });
}

void RKAchievementsDisplay::hideAchievement()
{
    engine::DisplayObject* shown = notification_.get();
    // With no banner there is nothing to animate, and the queue is left as it is.
    if (!shown)
        return;
    animate(*shown, kTransitionName, options_.animateOut, [this] {
        // Looked up again, as the banner may have been removed by other means while it was
        // leaving.
        if (engine::DisplayObject* leaving = notification_.get())
            leaving->removeSelf();
        // Must come before the queue is checked: while the reference holds a banner,
        // `displayAchievement` would put the entry just taken out back at the end of the queue.
        notification_.reset();
        checkAchievementsQueue();
    });
}

// Builds the box first and a group of the optional parts on top of it. Image, title and
// description are each left out when the entry has none, so an entry with empty info gives a bare
// box.
std::unique_ptr<engine::DisplayObject>
RKAchievementsDisplay::newNotificationForAchievement(const AchievementEntry& entry) const
{
    const RKStyle& style = services_.style;
    auto box = style.newBox(
        {.style = options_.boxStyle, .x = 0, .y = 0, .width = options_.boxWidth, .height = options_.boxHeight});
    auto content = std::make_unique<engine::Group>();
    const AchievementInfo& info = entry.info;
    // The image is also left out when the style returns none for the descriptor.
    if (info.image)
        if (auto image = style.newImage(*info.image, {options_.imageXOffset, options_.imageYOffset}))
            content->insert(std::move(image));
    if (info.titleLabel)
        content->insert(style.newText({.style = options_.titleStyle,
                                       .label = *info.titleLabel,
                                       .x = options_.titleXOffset,
                                       .y = options_.titleYOffset,
                                       .width = options_.titleWidth,
                                       .height = options_.titleHeight,
                                       .anchorX = options_.titleAnchorX,
                                       .anchorY = options_.titleAnchorY}));
    if (info.descriptionLabel)
        content->insert(style.newText({.style = options_.descriptionStyle,
                                       .label = *info.descriptionLabel,
                                       .x = options_.descriptionXOffset,
                                       .y = options_.descriptionYOffset,
                                       .width = options_.descriptionWidth,
                                       .height = options_.descriptionHeight,
                                       .anchorX = options_.descriptionAnchorX,
                                       .anchorY = options_.descriptionAnchorY}));
    // The anchor counts on the box around the parts, so with the default 0.5 the content is
    // centred as a whole at (0, 0). The offsets therefore place the parts relative to one another:
    // with a title alone, its offset does not move it on the banner.
    content->anchorChildren = true;
    content->setAnchor({options_.anchorX, options_.anchorY});
    content->setPosition({0, 0});
    box->insert(std::move(content));
    return box;
}

void RKAchievementsDisplay::animate(engine::DisplayObject& object, const std::string& transitionName,
                                    const AchievementsDisplayAnimation& animation, std::function<void()> onComplete)
{
    // Here the callback runs before `animate` returns, so the caller's state must already be
    // complete. The object is not moved, and the time and delay are not read.
    if (animation.animationType != kachievementsDisplayAnimationTypeMove) {
        if (onComplete)
            onComplete();
        return;
    }
    startTransition(transitionName, services_.tweens.to(object, {.time = animation.animationTime,
                                                                 .delay = animation.animationDelay,
                                                                 .x = animation.x,
                                                                 .y = animation.y,
                                                                 .onComplete = std::move(onComplete)}));
}

// Turning this off stops banners for later events only. Entries already queued still follow, and
// direct calls to `displayAchievement` still show, since neither reads the option.
void RKAchievementsDisplay::setDisplayNotification(bool isDisplayed)
{
    options_.displayNotification = isDisplayed;
    // The manager is held weakly; once it is gone, only the option changes.
    if (RKAchievementsManager* manager = manager_.get())
        manager->setShowBanner(!isDisplayed);
}

std::optional<AchievementEntry> RKAchievementsDisplay::dequeueAchievement()
{
    if (queue_.empty())
        return std::nullopt;
    // Moved out before the pop, which destroys the element at the front.
    AchievementEntry first = std::move(queue_.front());
    queue_.pop_front();
    return first;
}

void RKAchievementsDisplay::checkAchievementsQueue()
{
    // Takes one entry at most; the end of that banner's way out calls this again, until the queue
    // is empty.
    if (auto next = dequeueAchievement())
        displayAchievement(*next);
}

void RKAchievementsDisplay::achievementsManagerListener(const AchievementsEvent& event)
{
    // Other phases are ignored, and entries completed while the display is off are not kept for
    // later.
    if (options_.displayNotification && event.phase == AchievementsPhase::completed)
        displayAchievements(event.achievements);
}

} // namespace rk
