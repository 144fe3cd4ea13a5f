// A library with a small catalogue: a pack of hints that can be bought again, a skin that cannot, and a tip that
// grants nothing.
#pragma once

#include "support/LibraryTest.hpp"

namespace rk {

struct EconomyTest : test::LibraryTest {
    EconomyTest()
    {
        libraryConfig.credits = RKCreditsConfig{{"coin", 10}};
        libraryConfig.products = RKProductsConfig{
            {"hints",
             {.chargeCredits = CreditList{{"coin", 5}},
              .purchaseCredits = {{"hint", 3}},
              .extraCredits = {{"hint", 1}, {"gem", 2}},
              .consumable = true}},
            {"skin", {.chargeCredits = CreditList{{"coin", 4}}, .purchaseCredits = {{"skin", 1}}}},
            {"tip", {.chargeCredits = CreditList{{"coin", 1}}}},
        };
    }

    const RKProduct& product(std::string_view name) { return *lib().products.getProduct(name); }
    double balance(std::string_view credit) { return lib().credits.getCredits(credit); }

    void store(std::string_view file, std::string_view text)
    {
        engine().files.write(file, engine::Directory::documents, text);
    }

    /// Every write fails from now on, as on a full disk.
    void failEveryWrite()
    {
        engine().files.beforeStep = [](engine::FileStep step, const auto&) {
            return step == engine::FileStep::write ? std::make_error_code(std::errc::no_space_on_device)
                                                   : std::error_code();
        };
    }

    engine::Json saved(std::string_view file)
    {
        return engine::json::parse(engine().files.read(file, engine::Directory::documents).value_or(""));
    }

    /// The open alert in one line, or nothing.
    std::string alert()
    {
        const engine::Alert* open = engine().alerts.current();
        if (!open)
            return "";
        std::string line = open->title + " | " + open->message;
        for (const std::string& button : open->buttons)
            line += " [" + button + "]";
        return line;
    }
};

} // namespace rk
