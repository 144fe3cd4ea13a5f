/*
 * Supplies the shared pieces that pages and frame are built from. The helpers that make display
 * objects insert them into the given parent and return a reference, so the parent owns the result
 * and the reference lasts only as long as the object does. The others return plain descriptions,
 * which the caller may still change before making anything from them.
 */
#include "tour/TourLook.hpp"

#include "engine/display/RoundedRect.hpp"
#include "rkgamekit/RKLibrary.hpp"

namespace tour {

namespace {

const engine::Color kCardFill = engine::Color::fromBytes(228, 251, 255, 60);
const engine::Color kCardEdge = engine::Color::fromBytes(255, 255, 255, 150);
constexpr double kCardCorner = 18;

} // namespace

// The shadow falls straight down by a tenth of the size, 2.4 units at size 24, so it keeps its
// proportion at every size.
rk::TextParams lettering(const std::string& words, engine::Point at, double size)
{
    return {.style = rk::TextStyle{.font = "magical",
                                   .size = size,
                                   .color = engine::kWhite,
                                   .shadowStyle = rk::TextStyle{.color = kInk},
                                   .shadowOffset = {{0, size / 10}}},
            .label = words,
            .x = at.x,
            .y = at.y};
}

rk::StyledText& label(rk::RKLibrary& lib, engine::Group& parent, const std::string& words, engine::Point at,
                      double size)
{
    return parent.insert(lib.style.newText(lettering(words, at, size)));
}

engine::Group& card(rk::RKLibrary& lib, engine::Group& parent, engine::Point center, engine::Size size,
                    const std::string& title)
{
    // The group is given no position; the back is placed at `center` instead. What a caller adds
    // to the card is therefore placed in the parent's coordinates, not from the card's middle.
    auto& group = parent.add<engine::Group>();
    auto& back = group.add<engine::RoundedRect>(size, kCardCorner, center);
    back.setFillColor(kCardFill);
    back.strokeWidth = 2;
    back.strokeColor = kCardEdge;
    // The title stands 16 units below the top edge: a card 100 high around y 200 has it at 166.
    if (!title.empty())
        label(lib, group, title, {center.x, center.y - size.height / 2 + 16}, 15);
    return group;
}

engine::Group& gloop(rk::RKLibrary& lib, engine::Group& parent, const engine::Color& tint, engine::Point at,
                     double scale)
{
    auto& body = parent.add<engine::Group>();
    auto head = lib.style.newImage(kTriangleGloops.frame("gloop_tri_head_base"));
    // Only the head takes the tint; the face is a separate image on top and keeps its own colours.
    head->setFillColor(tint);
    body.insert(std::move(head));
    body.insert(lib.style.newImage(kTriangleGloops.frame("gloop_tri_head_top")));
    // Unlike a card, the body itself is moved and scaled, so both images follow when a caller such
    // as `SteeredGloop` sets its position.
    body.setPosition(at);
    body.setScale(scale);
    return body;
}

engine::Group& namePlate(engine::Group& parent, engine::Point center, double width)
{
    constexpr double kBandHeight = 36;
    auto& plate = parent.add<engine::Group>();
    // The band reaches 8 units past the field on both sides, so a field of 180 gets a band of 196.
    // A corner of half the height makes the ends fully round.
    auto& band = plate.add<engine::RoundedRect>(engine::Size{width + 16, kBandHeight}, kBandHeight / 2, center);
    band.setFillColor(engine::Color::fromBytes(255, 255, 255, 235));
    band.strokeWidth = 2;
    band.strokeColor = kInk;
    return plate;
}

rk::ButtonStyle longButton()
{
    // Describes the look alone; the id, the place and the release handler belong to the button's
    // own options.
    return {.sheet = kSelectionSheet,
            .defaultImage = "bt_long_notpressed",
            .overImage = "bt_long_pressed",
            .labelStyle = {.font = "magical", .fontSize = 22, .labelColor = rk::LabelColor{kInk}, .labelYOffset = -2}};
}

} // namespace tour
