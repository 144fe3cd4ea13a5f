/*
 * Checks how records of a plain struct are stored as table rows and read back, against a real
 * database file. The fixture maps the four fields of Fish to columns, one of them through a codec
 * defined here. Records travel with the id of their row, which save() needs to find the row again.
 */
#include "engine/db/PersistentClass.hpp"

#include "engine/files/TemporaryDirectory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::db {
namespace {

struct Fish {
    std::string name;
    double weight = 0;
    std::int64_t fins = 0;
    std::vector<std::string> colours;

    friend bool operator==(const Fish&, const Fish&) = default;
};

/// Words kept in one text column, to show a codec that a user of the class brings.
template <class T>
struct Words {
    static constexpr Sql type = "TEXT";
    // Puts a space after each word, so {"orange", "white"} becomes "orange white ". A word with a
    // space inside would come back as two.
    static Value store(const std::vector<std::string>& words)
    {
        std::string text;
        for (const std::string& word : words)
            text += word + ' ';
        return text;
    }
    // Reading with >> skips all white space, so the trailing space adds no empty word and an empty
    // text gives an empty list.
    static std::vector<std::string> load(const Value& value)
    {
        std::vector<std::string> words;
        std::istringstream text(Codec<std::string>::load(value));
        for (std::string word; text >> word;)
            words.push_back(word);
        return words;
    }
};

struct PersistentClassTest : testing::Test {
    using Fishes = PersistentClass<Fish>;

    Fishes fishes{database,
                  "fish",
                  {Fishes::attribute("name", &Fish::name), Fishes::attribute("weight", &Fish::weight),
                   Fishes::attribute("fins", &Fish::fins), Fishes::attribute<Words>("colours", &Fish::colours)}};

    // Declared before the database, which takes its path from it and is closed before the folder
    // is removed.
    TemporaryDirectory folder;
    Database database{folder.path() / "data.db"};
};

TEST_F(PersistentClassTest, ARecordIsCreatedFoundChangedAndFoundAgain)
{
    ASSERT_TRUE(fishes.createTable());
    // The second call shows that an existing table is no failure.
    ASSERT_TRUE(fishes.createTable());
    const Fish nemo{"it's nemo", 0.25, 3, {"orange", "white"}};

    const auto created = fishes.create(nemo);
    ASSERT_TRUE(created);
    EXPECT_GT(created->id, 0);

    auto found = fishes.findBy("name", "it's nemo");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, created->id);
    EXPECT_EQ(found->record, nemo);

    found->record.weight = 0.5;
    found->record.colours.push_back("black");
    EXPECT_TRUE(fishes.save(*found));
    // Looks the row up by another column than before, so the saved change is read from the table
    // and not from the record in hand.
    EXPECT_EQ(fishes.findBy("fins", std::int64_t{3})->record, found->record);
}

TEST_F(PersistentClassTest, TheFirstOfSeveralRowsIsFoundAndAMissingOneIsNot)
{
    ASSERT_TRUE(fishes.createTable());
    fishes.create({.name = "a", .fins = 1});
    fishes.create({.name = "a", .fins = 2});

    EXPECT_EQ(fishes.findBy("name", "a")->record.fins, 1);
    EXPECT_FALSE(fishes.findBy("name", "b"));
    // An attribute that the class doesn't have is an error of the caller and throws, unlike a
    // value that no row holds.
    EXPECT_THROW(fishes.findBy("scales", "a"), Error);
}

TEST_F(PersistentClassTest, AValueOfTheWrongKindCountsAsAbsent)
{
    ASSERT_TRUE(fishes.createTable());
    ASSERT_TRUE(database.run("INSERT INTO fish (name, weight, fins, colours) VALUES (?, ?, ?, ?)",
                             {std::int64_t{5}, "heavy", 2.5, std::monostate()}));

    // A text column turns the number into text, as SQLite does; the others keep what does not fit them.
    const Fish odd = fishes.findBy("weight", "heavy")->record;
    // The fraction 2.5 is not cut to 2 for the integer field: what does not fit leaves the field
    // at its default, as null does for the colours.
    EXPECT_EQ(odd, (Fish{.name = "5", .weight = 0, .fins = 0, .colours = {}}));
}

TEST_F(PersistentClassTest, NothingIsSavedOverARowThatIsGoneOrWithoutATable)
{
    EXPECT_FALSE(fishes.create({.name = "no table yet"}));
    ASSERT_TRUE(fishes.createTable());
    auto stored = fishes.create({.name = "a"});
    ASSERT_TRUE(database.run("DELETE FROM fish"));

    // The record still carries its id, but saving changes an existing row and never brings a
    // deleted one back, as the next line confirms.
    EXPECT_FALSE(fishes.save(*stored));
    EXPECT_FALSE(fishes.findBy("name", "a"));
}

} // namespace
} // namespace engine::db
