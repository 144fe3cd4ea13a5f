// A gloop waits for its name. A tap on the name opens a real text box in its place, with the keyboard; what is typed
// shows at once in the gloop's greeting, and Return or a tap elsewhere closes the box.
#include "engine/Engine.hpp"
#include "engine/display/RoundedRect.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/widgets/RKTextField.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

namespace tour {
namespace {

using engine::Point;

constexpr Point kNameCard{160, 200};
constexpr engine::Size kNameCardSize{270, 230};
constexpr Point kNameBox{160, 262};
// The label in the constructor spells this number out as text, so the two must be changed
// together.
constexpr std::size_t kLongestName = 14;
constexpr double kNameWidth = 200;

std::string greeting(const std::string& name)
{
    return name.empty() ? "Who am I?" : "Hi, I'm " + name + "!";
}

// The members are initialised in the order of their declaration, and that order matters: the card
// comes first because the others are placed in it, the plate goes in before the field that lies
// over it, and the greeting exists before the field whose callback changes it.
class TextFieldPage final : public TourPage {
public:
    explicit TextFieldPage(PageKit kit)
        : card_(card(kit.lib, kit.layer, kNameCard, kNameCardSize, "Your gloop's name")),
          greeting_(label(kit.lib, card_, greeting("Gloopy"), kNameCard + Point{0, -20}, 22)),
          plate_(namePlate(card_, kNameBox, kNameWidth)),
          field_(kit.lib.engine, {.x = kNameBox.x,
                                  .y = kNameBox.y,
                                  .group = &card_,
                                  .font = "magical",
                                  .size = 22,
                                  .width = kNameWidth,
                                  .color = {35, 28, 129},
                                  .callback = [this, &lib = kit.lib](const std::string& text) { rename(lib, text); },
                                  .maxLength = kLongestName,
                                  .text = "Gloopy"})
    {
        gloop(kit.lib, card_, kPink, kNameCard + Point{0, -62}, 1.1);
        label(kit.lib, kit.layer, "Up to 14 letters", {160, 350}, 15);
    }

    void rehearse(Rehearsal& player) override
    {
        player.tap(kNameBox);
        // Six backspaces clear the six letters of "Gloopy"; the new name has 11 characters and so
        // stays within the limit of 14.
        player.type("\b\b\b\b\b\bSquishy Sue");
        player.wait(300);
    }

private:
    // Called by the field with its text. The library comes in through the callback's capture, as
    // the page keeps no reference to it.
    void rename(rk::RKLibrary& lib, const std::string& text)
    {
        greeting_.setText(greeting(text));
        lib.engine.console.print("name " + text);
    }

    engine::Group& card_;
    rk::StyledText& greeting_;
    engine::Group& plate_;
    rk::RKTextField field_;
};

} // namespace

std::unique_ptr<TourPage> makeTextFieldPage(PageKit kit)
{
    return std::make_unique<TextFieldPage>(kit);
}

} // namespace tour
