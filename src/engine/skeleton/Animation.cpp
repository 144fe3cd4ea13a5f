/*
 * Poses bones and slots from timelines of keys, mixing each value into what the pose already
 * holds. For each timeline it finds the last key at or before the time, eases from it toward the
 * next, and writes one property of one target. A weight of 1 replaces numbers and colours, a
 * smaller one leaves part of the earlier pose. Keys must be sorted by time. The places a caller
 * may lend only shorten the search and do not change its result.
 */
#include "engine/skeleton/Animation.hpp"

#include "engine/time/Easing.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kFullTurn = 360;

double eased(Ease ease, double fraction)
{
    switch (ease) {
    case Ease::smooth: return easing::inOutSine.shape(fraction);
    case Ease::in: return easing::inSine.shape(fraction);
    case Ease::out: return easing::outSine.shape(fraction);
    // Holds the earlier key's numbers until the next key's time comes.
    case Ease::step: return 0;
    case Ease::linear: break;
    }
    return fraction;
}

Key::Numbers between(const Key& from, const Key& to, double time)
{
    // The search gives from.time <= time < to.time, so the divisor is above zero even where keys
    // share a time. With linear keys at 1 and 3, time 1.5 gives 0.25, and 10 to 20 becomes 12.5.
    const double amount = eased(from.ease, (time - from.time) / (to.time - from.time));
    Key::Numbers numbers = from.numbers;
    for (std::size_t place = 0; place < numbers.size(); ++place)
        numbers[place] += (to.numbers[place] - numbers[place]) * amount;
    return numbers;
}

Point toward(Point from, Point to, double weight)
{
    return to + (from - to) * (1 - weight);
}

/// The first key after the time, as a search of all keys would find it.
std::vector<Key>::const_iterator keyAfter(const std::vector<Key>& keys, double time, KeyPlace* last)
{
    if (!last)
        return std::ranges::upper_bound(keys, time, {}, &Key::time);

    // A frame seldom passes more than one key, so a few steps forward from the last place read the fewest keys. An
    // earlier time (a new loop) or a long way searches the part that is left.
    constexpr int kStepsForward = 2;
    // The clamp keeps a place from a longer list of keys within this one.
    auto next = keys.begin() + std::min<std::size_t>(*last, keys.size());
    if (next != keys.begin() && time < next[-1].time) {
        next = std::upper_bound(keys.begin(), next - 1, time, [](double at, const Key& key) { return at < key.time; });
    } else {
        int steps = 0;
        // The count passes the limit only if a third step is still needed, and only then is the
        // rest searched.
        while (next != keys.end() && !(time < next->time) && steps++ < kStepsForward)
            ++next;
        if (steps > kStepsForward)
            next = std::upper_bound(next, keys.end(), time, [](double at, const Key& key) { return at < key.time; });
    }
    *last = static_cast<KeyPlace>(next - keys.begin());
    return next;
}

void applyTimeline(const Timeline& timeline, Pose& pose, double time, double weight, KeyPlace* lastKey)
{
    const auto next = keyAfter(timeline.keys, time, lastKey);
    // Before its first key a timeline leaves the pose alone; after its last it holds that key's
    // value.
    if (next == timeline.keys.begin())
        return;
    const Key& key = next[-1];
    const Key::Numbers value = next == timeline.keys.end() ? key.numbers : between(key, *next, time);

    switch (timeline.property) {
    case Timeline::Property::rotation: {
        // A mix turns the shorter way round.
        double& rotation = pose.bones[timeline.target].rotation;
        // From 350 to 10 the difference of -340 becomes 20, so half the weight gives 360. At full
        // weight the value is taken as it is.
        rotation = weight < 1 ? rotation + std::remainder(value[0] - rotation, kFullTurn) * weight : value[0];
        break;
    }
    case Timeline::Property::position: {
        Point& position = pose.bones[timeline.target].position;
        position = toward(position, {value[0], value[1]}, weight);
        break;
    }
    case Timeline::Property::scale: {
        Point& scale = pose.bones[timeline.target].scale;
        scale = toward(scale, {value[0], value[1]}, weight);
        break;
    }
    case Timeline::Property::color: {
        Color& color = pose.slots[timeline.target].color;
        color = mix({value[0], value[1], value[2], value[3]}, color, 1 - weight);
        break;
    }
    // An attachment cannot be mixed, so it switches at any weight.
    case Timeline::Property::attachment: pose.slots[timeline.target].attachment = key.attachment; break;
    }
}

} // namespace

void Animation::apply(Pose& pose, double time, double weight) const
{
    for (const Timeline& timeline : timelines)
        applyTimeline(timeline, pose, time, weight, nullptr);
}

void Animation::apply(Pose& pose, double time, double weight, std::span<KeyPlace> places) const
{
    for (std::size_t index = 0; index < timelines.size(); ++index)
        applyTimeline(timelines[index], pose, time, weight, index < places.size() ? &places[index] : nullptr);
}

} // namespace engine
