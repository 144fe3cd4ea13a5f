/*
 * Fills the screen with gloops and ties each one to a place until it goes. A place moves from
 * unusedSlots_ to seats_ when addGloop takes it, and back when removeGloop gives it up, so no two
 * seated gloops share one. The dealer chooses the looks, addGloop sets the gloop below its place,
 * and rise lifts it there. The constructor only seats the gloops and leaves their entrance to
 * onStart, while refillGloops does both at once.
 */
#include "game/Screens/ScreenGame/Play/Wave.hpp"

#include "game/Screens/ScreenGame/ScreenGameConstants.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <algorithm>

namespace game {
namespace {

/// The places of a wave, from the screen's centre, in twentieths of the screen's width and height.
constexpr engine::Point kWaveSlots[] = {{-6, 8.5}, {7, -4},      {-1, -7},   {2.5, -6}, {-4, -3.5}, {6.5, -1},
                                        {0, -2.2}, {-7.5, -1.6}, {-4, -0.5}, {6, 2},    {0.5, 2},   {-6.5, 2},
                                        {4, 5.2},  {-2.5, 4.5},  {-7, 5},    {-1, 8},   {3, 9},     {7, 8}};
// A slot of {7, -4} on a screen of 480 by 320 lies 168 to the right of the centre and 64 above it,
// before a jitter of up to 10 each way.
constexpr double kSlotUnit = 0.05;
constexpr int kSlotJitter = 10;

/// How far a gloop rises as it comes in, and again as it leaves.
constexpr double kRise = 60;
constexpr double kEntranceTime = 250;
constexpr double kExitTime = 180;
constexpr double kGloopStagger = 15;
constexpr double kRefillTime = 300;
constexpr double kRefillStagger = 50;
/// Each gloop starts to swim at a moment of its own within this time, so that they do not bob in step.
constexpr int kSwimSpread = 300;

constexpr const char* kMove = "kMoveTransition";

} // namespace

Wave::Wave(const WaveServices& services, WaveOptions options)
    : RKGameObject(services.gloops.objects, kGameObjectNotifications), services_(services),
      options_(std::move(options)), dealer_(options_.levelConfig, services.random),
      unusedSlots_(std::begin(kWaveSlots), std::end(kWaveSlots))
{
    services.random.shuffle(unusedSlots_);
    // The first phraseLength gloops are right ones, the rest distractors. maxElements must not
    // pass the 18 places in kWaveSlots, since addGloop takes one without looking whether any is
    // left.
    for (int i = 0; i < options_.levelConfig.maxElements; ++i)
        addGloop(i < options_.phraseLength ? dealer_.rightGloop(options_.goal) : dealer_.distractor(options_.goal));
}

std::vector<Gloop*> Wave::gloops() const
{
    // A list of its own, so that a loop over it is not upset when removeGloop erases seats.
    std::vector<Gloop*> live;
    for (const Seat& seat : seats_)
        live.push_back(seat.gloop);
    return live;
}

void Wave::onStart()
{
    double delay = options_.delay;
    for (Gloop* gloop : gloops()) {
        gloop->startTimer(services_.random.between(1, kSwimSpread), [gloop] { gloop->animate(); });
        rise(*gloop, kEntranceTime, delay);
        delay += kGloopStagger;
    }
}

void Wave::removeGloop(Gloop& gloop)
{
    const auto seat = std::ranges::find(seats_, &gloop, &Seat::gloop);
    // The exit in finish hands removeGloop to both onComplete and onCancel, so a gloop that has
    // already given up its seat is passed over.
    if (seat == seats_.end())
        return;
    unusedSlots_.push_back(seat->slot);
    seats_.erase(seat);
    gloop.finish();
}

void Wave::refillGloops(int count)
{
    // Freed slots go to the end of the list, where addGloop takes from, so without a shuffle a new
    // gloop would land where the last one left.
    services_.random.shuffle(unusedSlots_);
    for (int i = 0; i < count && !unusedSlots_.empty(); ++i) {
        Gloop& gloop = addGloop(dealer_.refilledGloop(options_.goal));
        gloop.animate();
        rise(gloop, kRefillTime, i * kRefillStagger);
    }
}

void Wave::glow()
{
    if (std::exchange(didGlow_, true))
        return;
    for (Gloop* gloop : gloops())
        if (gloop->isCorrect(options_.goal))
            gloop->glow();
}

void Wave::stopGlowing()
{
    didGlow_ = false;
    for (Gloop* gloop : gloops())
        gloop->stopGlowing();
}

void Wave::finish(std::function<void()> callback)
{
    double delay = 0;
    for (Gloop* gloop : gloops()) {
        gloop->deactivate();
        gloop->toBack();
        const auto remove = [this, gloop] { removeGloop(*gloop); };
        gloop->transitionTo(*gloop,
                            {.time = kExitTime,
                             .delay = delay,
                             .easing = engine::easing::inBack,
                             .y = gloop->y - kRise,
                             .alpha = 0,
                             .onComplete = remove,
                             .onCancel = remove},
                            kMove);
        delay += kGloopStagger;
    }

    // The delay already stands one stagger past the last gloop: with four of them, the last leaves
    // from 45 to 225 ms and the timer is set for 240.
    startTimer(delay + kExitTime, [this, callback = std::move(callback)] {
        removeSelf();
        if (callback)
            callback();
    });
}

Gloop& Wave::addGloop(const GloopLook& look)
{
    const engine::Point slot = unusedSlots_.back();
    unusedSlots_.pop_back();

    engine::Random& random = services_.random;
    Gloop& gloop = add<Gloop>(services_.gloops, GloopConfig{look.color, look.shape, options_.gloopListener});
    gloop.x = slot.x * kSlotUnit * services_.screen.screenWidth + random.between(-kSlotJitter, kSlotJitter);
    gloop.y = slot.y * kSlotUnit * services_.screen.screenHeight + random.between(-kSlotJitter, kSlotJitter) + kRise;
    gloop.gameObject_start();
    seats_.push_back({&gloop, slot});
    return gloop;
}

void Wave::rise(Gloop& gloop, double time, double delay)
{
    gloop.alpha = 0;
    gloop.transitionTo(
        gloop, {.time = time, .delay = delay, .easing = engine::easing::outBack, .y = gloop.y - kRise, .alpha = 1},
        kMove);
}

} // namespace game
