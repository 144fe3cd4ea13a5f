/*
 * Types into a text field through the host and checks the drawn rows, the native text box and who
 * gets the touches. The first two tests cover how text is wrapped into rows and placed on its
 * band; the rest follow a field as a tap opens its box, keystrokes change its text and a return, a
 * key, another tap or a removal closes it. The fixture holds the field, the texts its callback
 * heard and the number of touches that reached the game behind it.
 */
#include "rkgamekit/display/widgets/RKTextField.hpp"

#include "engine/display/Rect.hpp"
#include "engine/native/TextBoxes.hpp"
#include "rkgamekit/display/widgets/AutoWrappedText.hpp"
#include "support/EngineTest.hpp"

#include <optional>

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Point kFieldPlace{160, 200};
constexpr double kFieldSize = 20;

class RKTextFieldTest : public test::EngineTest {
protected:
    RKTextFieldTest()
    {
        auto& game = stage().add<engine::Rect>(engine::Size{320, 480}, engine::Point{160, 240});
        game.touch.connect(game, [this](const engine::TouchEvent& event) {
            // Adds one for the first phase of a touch and zero for the others, so a tap counts
            // once.
            gameTouches += event.phase == engine::TouchPhase::began;
            return true;
        });
    }

    RKTextField& addField(TextFieldOptions options = {})
    {
        options.x = kFieldPlace.x;
        options.y = kFieldPlace.y;
        options.size = kFieldSize;
        options.width = 200;
        options.callback = [this](const std::string& text) { heard.push_back(text); };
        // emplace() destroys the field made before, so a reference from an earlier call must not
        // be used after this one.
        return field.emplace(engine(), std::move(options));
    }

    engine::TextBoxes& boxes() { return engine().textBoxes; }

    /// The texts of the drawn rows, and where they stand.
    static std::vector<std::pair<std::string, double>> rowsOf(const engine::Group& rows)
    {
        std::vector<std::pair<std::string, double>> found;
        for (const auto& child : rows.children())
            if (const auto* row = dynamic_cast<const engine::Text*>(child.get()))
                found.emplace_back(row->text(), row->y);
        return found;
    }

    std::optional<RKTextField> field;
    std::vector<std::string> heard;
    int gameTouches = 0;
};

TEST_F(RKTextFieldTest, RowsTakeWordsWhileTheyFitAndAWordTooWideStandsAlone)
{
    const engine::Font& font = *engine().fonts.font(engine::kSystemFont);
    // The small margin keeps rounding from rejecting a row that is exactly as wide as the limit.
    const auto widthOf = [&](std::string_view text) { return font.widthOf(text, 12) + 0.01; };
    // Rows keep their trailing spaces, and a hyphen is a place to break. A word wider than the
    // limit is neither cut nor joined by its neighbours, empty lines make no rows, and an empty
    // text gives none at all.
    const std::vector<std::tuple<std::string, double, std::vector<std::string>>> cases{
        {"one two three", widthOf("one two "), {"one two ", "three"}},
        {"a unbreakable b", widthOf("a b "), {"a ", "unbreakable ", "b"}},
        {"unbreakable", widthOf("un"), {"unbreakable"}},
        {"well-known  sea", widthOf("well-known  "), {"well-known  ", "sea"}},
        {"well-known", widthOf("well-"), {"well-", "known"}},
        {"one\n\n\ntwo\n", widthOf("one two"), {"one", "two"}},
        {"", 100, {}},
    };
    for (const auto& [text, width, rows] : cases)
        EXPECT_EQ(wrapRows(text, font, 12, width), rows) << text;
}

TEST_F(RKTextFieldTest, RowsStandApartOnTheBandAndNoneOverlaps)
{
    // Rows are 13 apart at size 10, and the first stands half the number of rows, rounded down,
    // above 0: two rows start at -13, and so do three.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, double>>>> cases{
        {"one", {{"one", 0}}},
        {"one two", {{"one ", -13}, {"two", 0}}},
        {"one two three", {{"one ", -13}, {"two ", 0}, {"three", 13}}},
        {"one\ntwo", {{"one", -13}, {"two", 0}}},
    };
    for (const auto& [text, rows] : cases) {
        const auto drawn = autoWrappedText(engine().fonts, engine().viewport,
                                           {.text = text, .size = 10, .width = 25, .bandColor = {0, 0, 255}});
        const auto* band = dynamic_cast<const engine::Rect*>(&drawn->child(0));
        ASSERT_NE(band, nullptr);
        // The band is twice the text size high, 2 * 10 = 20, and does not grow with the number of
        // rows.
        EXPECT_EQ(band->size(), (engine::Size{25, 20}));
        // The band colour is given in bytes from 0 to 255, the fill colour in fractions from 0 to
        // 1.
        EXPECT_EQ(band->fillColor(), engine::Color(0, 0, 1, 1));
        EXPECT_EQ(rowsOf(*drawn), rows) << text;
    }
    const auto wide = autoWrappedText(engine().fonts, engine().viewport, {.text = "a"});
    EXPECT_EQ(wide->child(0).size(), (engine::Size{320, 24}));
}

TEST_F(RKTextFieldTest, ATapOpensTheTextBoxInPlaceAndEachKeystrokeRedrawsAndCallsBack)
{
    auto& group = stage().add<engine::Group>();
    group.setPosition({-40, 30});
    RKTextField& typed = addField({.group = &group, .color = {35, 28, 129}, .text = "Hi"});
    EXPECT_EQ(typed.textArea()->parent(), &group);

    // The field's place is relative to its group, while a tap needs stage coordinates: {160 - 40,
    // 200 + 30} = {120, 230}, where the box must open too.
    tap(group.localToContent(kFieldPlace));
    ASSERT_TRUE(typed.isEditing);
    engine::TextBox* box = typed.nativeTextField();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->position(), (engine::Point{120, 230}));
    EXPECT_EQ(box->options().size, (engine::Size{200, 40}));
    EXPECT_EQ(box->options().textColor, engine::Color::fromBytes(35, 28, 129));
    EXPECT_EQ(box->text(), "Hi");
    EXPECT_EQ(boxes().keyboardFocus(), box);
    // The drawn rows are hidden while the box is open; otherwise the text would show twice.
    EXPECT_FALSE(typed.textArea()->isVisible);

    host().typeText("!?");
    EXPECT_THAT(heard, ElementsAre("Hi!", "Hi!?"));
    EXPECT_EQ(typed.text, "Hi!?");
    EXPECT_THAT(rowsOf(*typed.textArea()), ElementsAre(std::pair<std::string, double>{"Hi!?", 0}));
    // The redraw after each keystroke must leave the rows hidden, since the box is still open.
    EXPECT_FALSE(typed.textArea()->isVisible);
    EXPECT_EQ(gameTouches, 0);
}

TEST_F(RKTextFieldTest, TheLengthIsCutAtTheLastWholeCharacterThatFits)
{
    // The limit counts UTF-8 bytes. "hé" takes 1 + 2 = 3, so a limit of 2 would split the é and
    // only "h" is kept; "a€" takes 1 + 3 = 4 and just fits into 4, but not into 3.
    const std::vector<std::tuple<std::size_t, std::string, std::string>> cases{
        {5, "abcdef", "abcde"},
        {2, "hé", "h"},
        {4, "a€b", "a€"},
        {3, "a€", "a"},
    };
    for (const auto& [maxLength, typing, kept] : cases) {
        RKTextField& limited = addField({.maxLength = maxLength});
        tap(kFieldPlace);
        host().typeText(typing);
        EXPECT_EQ(limited.text, kept) << typing;
        EXPECT_EQ(limited.nativeTextField()->text(), kept) << typing;
        // heard collects over all the cases, so only its last entry belongs to this one.
        EXPECT_EQ(heard.back(), kept) << typing;
        field.reset();
    }
}

TEST_F(RKTextFieldTest, ReturnDoneOrATapCloseTheBoxAndTheNextTapOpensItAgain)
{
    RKTextField& typed = addField();
    tap(kFieldPlace);
    // The line break closes the box and does not enter the text; the "c" after it finds no box to
    // go to.
    host().typeText("ab\nc");

    EXPECT_FALSE(typed.isEditing);
    EXPECT_EQ(typed.nativeTextField(), nullptr);
    EXPECT_EQ(typed.text, "ab");
    EXPECT_THAT(heard, ElementsAre("a", "ab"));
    EXPECT_TRUE(typed.textArea()->isVisible);
    EXPECT_FALSE(boxes().isKeyboardShown());

    tap(kFieldPlace);
    EXPECT_TRUE(typed.isEditing);
    host().pressKey(engine::kSubmitKey);
    EXPECT_FALSE(typed.isEditing);

    // While the box is open a touch anywhere is the field's, and ends the edit.
    tap(kFieldPlace);
    // This tap misses the field but is still taken by it, so the game does not count it. The same
    // tap with the box closed goes through.
    tap({40, 400});
    EXPECT_FALSE(typed.isEditing);
    EXPECT_EQ(gameTouches, 0);
    tap({40, 400});
    EXPECT_EQ(gameTouches, 1);
}

TEST_F(RKTextFieldTest, RemovingWhileEditingLeavesNoBoxNoKeyboardAndNoTouchFocus)
{
    RKTextField& typed = addField({.text = "gone"});
    tap(kFieldPlace);
    engine::Weak<engine::TextBox> box = typed.nativeTextField();

    typed.remove();
    // The box is checked after a frame, which leaves time for a removal put off until then.
    wait(test::kFrame);

    EXPECT_FALSE(box);
    EXPECT_EQ(typed.textArea(), nullptr);
    EXPECT_EQ(typed.touchArea(), nullptr);
    EXPECT_FALSE(typed.isEditing);
    EXPECT_FALSE(boxes().isKeyboardShown());
    // A tap where the field stood must reach the game, which it would not if the field still held
    // the touch focus.
    tap(kFieldPlace);
    EXPECT_EQ(gameTouches, 1);
}

TEST_F(RKTextFieldTest, UpdateTextRedrawsInThePlaceOfTheRowsAndAFieldTakesItselfAwayWhenItGoes)
{
    RKTextField& typed = addField({.text = "old"});
    // Assigning the text draws nothing by itself; updateText() builds the rows anew.
    typed.text = "new";
    typed.updateText();
    EXPECT_THAT(rowsOf(*typed.textArea()), ElementsAre(std::pair<std::string, double>{"new", 0}));
    // The new rows take the old ones' position, second from the top, and are not simply added in
    // front.
    EXPECT_EQ(&stage().child(stage().numChildren() - 2), typed.textArea());

    tap(kFieldPlace);
    const std::size_t children = stage().numChildren();
    // The field is destroyed while its box is still open, so its destructor must take away its two
    // children on the stage and the keyboard as well.
    field.reset();
    wait(test::kFrame);
    EXPECT_EQ(stage().numChildren(), children - 2);
    EXPECT_FALSE(boxes().isKeyboardShown());
}

} // namespace
} // namespace rk
