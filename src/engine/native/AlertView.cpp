/*
 * Builds the alert from a veil that keeps input from the game and a card sized to its content. The
 * content is laid out downwards from 0, with every helper returning the top of what follows, and
 * is then centred on the card. A pressed button notes that a tap is still due before it reports
 * its number. close() removes the card at once but leaves the unseen veil for a moment, to catch
 * that tap and the fingers it already holds.
 */
#include "engine/native/AlertView.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/display/Text.hpp"
#include "engine/native/AlertButton.hpp"

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr double kTextWidth = 228;
constexpr double kPadding = 20;
constexpr double kGap = 9;
constexpr double kFrameWidth = 6;
constexpr double kCornerRadius = 22;
constexpr double kScreenMargin = 14;
constexpr double kTitleSize = 23;
constexpr double kMessageSize = 16;
constexpr double kOpeningTime = 180;

constexpr Color kVeil = Color::fromBytes(14, 10, 62, 150);
constexpr Color kShadow = Color::fromBytes(14, 10, 62, 80);
constexpr Gradient kFrame{kWhite, Color::fromBytes(190, 238, 255)};
constexpr Gradient kWater{Color::fromBytes(132, 231, 255), Color::fromBytes(66, 214, 255)};

/// Each of these adds to the content from `top` down, and gives the top of what follows.
double addParagraph(Group& content, Fonts& fonts, const std::string& words, double size, double top)
{
    // An empty text takes no room, not even a gap.
    if (words.empty())
        return top;
    auto& text = content.add<Text>(fonts, TextOptions{.text = words,
                                                      .y = top,
                                                      .width = kTextWidth,
                                                      .font = kGameFont,
                                                      .fontSize = size,
                                                      .align = TextAlign::center});
    // Hangs the text from its top edge, so that `top` plus its height is where it ends.
    text.anchorY = 0;
    text.setFillColor(kAlertInk);
    return top + text.height() + kGap;
}

double addButtons(Group& content, Fonts& fonts, const std::vector<std::string>& labels,
                  const std::function<void(int)>& onPress, double top)
{
    const int count = static_cast<int>(labels.size());
    const double halfWidth = (kTextWidth - kGap) / 2;
    const auto fitsHalf = [&](const std::string& label) { return AlertButton::widthFor(fonts, label) <= halfWidth; };
    // Two buttons share a row if both labels keep their size in (228 - 9) / 2 = 109.5; otherwise,
    // and for any other count, they are stacked at full width.
    const bool isRow = count == 2 && std::ranges::all_of(labels, fitsHalf);

    double bottom = top;
    for (int index = 1; index <= count; ++index) {
        // The first button cancels, so the one after it is what the alert asks for.
        const bool isMain = index == std::min(count, 2);
        // The lambda copies onPress, as the button outlives the reference passed in here.
        auto& button = content.add<AlertButton>(fonts, labels[index - 1], isRow ? halfWidth : kTextWidth, isMain,
                                                [onPress, index] { onPress(index); });
        // In a row the centres lie at -59.25 and 59.25, which leaves the gap of 9 between the
        // buttons.
        button.x = isRow ? (index - 1.5) * (halfWidth + kGap) : 0;
        // y is the button's centre. Stacked from 0, three buttons sit at 20, 69 and 118, and the
        // function returns 147, a trailing gap included.
        button.y = (isRow ? top : bottom) + AlertButton::kHeight / 2;
        bottom = button.y + AlertButton::kHeight / 2 + kGap;
    }
    return bottom;
}

void addPanel(Group& card, Size inside)
{
    const Size outside{inside.width + 2 * kFrameWidth, inside.height + 2 * kFrameWidth};
    card.add<RoundedRect>(outside, kCornerRadius, Point{0, kFrameWidth}).setFillColor(kShadow);

    auto& frame = card.add<RoundedRect>(outside, kCornerRadius);
    frame.setGradient(kFrame);
    frame.strokeWidth = kAlertOutline;
    frame.strokeColor = kAlertInk;

    // The radius shrinks by the frame's width, 22 to 16, so that the inner and outer corners share
    // a centre.
    card.add<RoundedRect>(inside, kCornerRadius - kFrameWidth).setGradient(kWater);
}

} // namespace

AlertView::AlertView(Engine& engine, const Alert& alert, const std::function<void(int)>& onPress) : engine_(engine)
{
    setPosition(engine.viewport.visible.center());
    addVeil();
    addCard(alert, [this, onPress](int index) {
        // Must come before onPress, which leads to close(): the dispatcher sends the tap right
        // after the touch's end, when the card is already gone and the veil lies under the finger.
        owesTap_ = true;
        onPress(index);
    });

    // A web view that opens later must not bury the question.
    engine.runtime.enterFrame.connect(*this, [this](const FrameEvent&) { toFront(); });
}

void AlertView::close()
{
    // From here on the veil takes no new touches or pinches, and no tap but the one it is owed.
    isClosed_ = true;
    alpha = 0;
    card_->removeSelf();
    engine_.timers.performWithDelay(lifetime(), 0, [this] { removeSelf(); });
}

void AlertView::addVeil()
{
    const Bounds& screen = engine_.viewport.visible;
    auto& veil = add<Rect>(Size{screen.width(), screen.height()});
    veil.setFillColor(kVeil);
    veil.isHitTestable = true;
    engine_.transitions.from(veil, {.time = kOpeningTime, .alpha = 0});

    // A finger that was down before the alert opened still belongs to the game, which waits for its end.
    veil.touch.connect(*this, [this, &veil, ours = std::set<TouchId>()](const TouchEvent& event) mutable {
        // Fingers that came down on the veil stay its own to the end, even once the alert has
        // closed. The focus keeps their events coming to it.
        if (event.phase == TouchPhase::began && !isClosed_) {
            ours.insert(event.id);
            veil.takeFocus(event.id);
        }
        return event.isOver() ? ours.erase(event.id) > 0 : ours.contains(event.id);
    });
    // The exchange stands first so that the debt is cleared whenever a tap arrives; after closing,
    // one tap is swallowed and the next goes through.
    veil.tap.connect(*this, [this](const TapEvent&) { return std::exchange(owesTap_, false) || !isClosed_; });
    veil.pinch.connect(*this, [this](const PinchEvent&) { return !isClosed_; });
}

void AlertView::addCard(const Alert& alert, const std::function<void(int)>& onPress)
{
    auto content = std::make_unique<Group>();
    double height = addParagraph(*content, engine_.fonts, alert.title, kTitleSize, 0);
    height = addParagraph(*content, engine_.fonts, alert.message, kMessageSize, height);
    // Adds a second gap above the buttons and takes off the one that trails the last. With a title
    // 28 high, a message 40 high and one button, the tops run 0, 37, 86 and 95, and the height
    // comes to 135.
    height = addButtons(*content, engine_.fonts, alert.buttons, onPress, height + kGap) - kGap;
    content->y = -height / 2;

    auto& card = add<Group>();
    addPanel(card, {kTextWidth + 2 * kPadding, height + 2 * kPadding});
    // The panel needs the content's height, so the content is built first but inserted last, to
    // lie above the panel.
    card.insert(std::move(content));
    card_ = card;

    // However long the text, the buttons stay on the screen.
    const double scale = std::min(1.0, (engine_.viewport.visible.height() - 2 * kScreenMargin) / card.height());
    // Opens at nine tenths of its final scale and grows from there: a card 904 high on a screen of
    // 480 goes from 0.45 to 0.5.
    card.setScale(scale * 0.9);
    engine_.transitions.to(card, {.time = kOpeningTime, .easing = easing::outBack, .xScale = scale, .yScale = scale});
}

} // namespace engine
