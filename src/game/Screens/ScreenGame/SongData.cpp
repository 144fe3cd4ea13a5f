#include "game/Screens/ScreenGame/SongData.hpp"

#include <initializer_list>

namespace game {
namespace {

using namespace notes;

constexpr int kFifth = 7;
constexpr int kOctave = 12;

Song joined(std::initializer_list<Song> sections)
{
    Song song;
    for (const Song& section : sections)
        song.insert(song.end(), section.begin(), section.end());
    return song;
}

Song raised(Song song, int semitones)
{
    for (Phrase& phrase : song) {
        for (int& note : phrase)
            note += semitones;
    }
    return song;
}

// One phrase to a line.
// clang-format off

// Vivaldi, "Spring" from The Four Seasons.
Song spring()
{
    return {
        {E4, Gs4, Gs4, Gs4, Fs4, E4, B4},
        {B4, A4, Gs4, Gs4, Gs4, Fs4, E4, B4},
        {B4, A4, Gs4, A4, B4, A4, Gs4, Fs4},
        {E4, Gs4, Gs4, Gs4, Fs4, E4, B4},
        {B4, A4, Gs4, Gs4, Gs4, Fs4, E4, B4},
        {B4, A4, Gs4, A4, B4, A4, Gs4, Fs4},
        {Gs4, B4, A4, Gs4, A4, B4, Cs5, B4},
        {E4, B4, A4, Gs4, A4, B4, Cs5, B4},
        {E4, Cs5, B4},
        {A4, Gs4, Fs4, E4, Fs4, E4},
        {Gs4, B4, A4, Gs4, A4, B4, Cs5, B4},
        {E4, B4, A4, Gs4, A4, B4, Cs5, B4},
        {E4, Cs5, B4},
        {A4, Gs4, Fs4, E4, Fs4, E4},
    };
}

// Rossini, the gallop of the William Tell overture.
Song williamTell()
{
    const Song gallop{
        {C4, C4, C4, C4, C4, C4},
        {C4, C4, F4, G4, A4},
        {C4, C4, C4, C4, C4, F4},
        {A4, A4, G4, E4, C4},
        {C4, C4, C4, C4, C4, C4},
        {C4, C4, F4, G4, A4},
        {F4, A4, C5},
        {Bb4, A4, G4, F4, A4, F4},
    };
    const Song middle{
        {C4, C4, C4},
        {C4, C4, C4},
        {C4, C4, F4, G4, A4},
        {C4, C4, C4, C4, C4, F4},
        {A4, A4, G4, E4, C4},
        {C4, C4, C4, C4, C4, C4},
        {C4, C4, F4, G4, A4},
        {F4, A4, C5},
        {Bb4, A4, G4, F4, A4, F4},
        {A4, A4, A4, A4, A4, A4, A4, A4, A4},
        {D5, A4, D5, A4, D5, A4, G4, F4, E4, D4},
        {A4, A4, A4, A4, A4, A4, A4, A4, A4},
        {D5, A4, D5, C5, B4, C5, B4, C5},
    };
    return joined({gallop, middle, gallop});
}

// Petzold, Minuet in G.
Song menuet()
{
    return {
        {D5, G4, A4, B4, C5, D5, G4, G4},
        {E5, C5, D5, E5, Fs5, G5, G4, G4},
        {C5, D5, C5, B4, A4, B4},
        {C5, B4, A4, G4, Fs4},
        {G4, A4, B4, G4, A4},
        {D5, G4, A4, B4, C5, D5, G4, G4},
        {E5, C5, D5, E5, Fs5, G5, G4, G4},
        {C5, D5, C5, B4, A4, B4},
        {C5, B4, A4, G4, A4},
        {B4, A4, G4, Fs4, G4},
        {B5, G5, A5, B5, G5, A5},
        {D5, E5, Fs5, D5, G5},
        {E5, Fs5, G5, D5, Cs5, B4, Cs5, A4},
        {A4, B4, Cs5, D5, E5, Fs5, G5, Fs5, E5, Fs5},
        {A4, Cs5, D5},
        {D5, G4, Fs4, G4},
        {E5, G4, Fs4, G4},
        {D5, C5, B4, A4, G4, Fs4, G4, A4},
        {D4, E4, Fs4, G4, A4, B4, C5, B4, A4},
        {B4, D5, G4, Fs4, G4},
    };
}

// Beethoven, "Ode to Joy" from the Ninth Symphony.
Song odeToJoy()
{
    const Song opening{
        {Fs4, Fs4, G4, A4, A4, G4, Fs4, E4, D4, D4, E4, Fs4, Fs4, E4, E4},
        {Fs4, Fs4, G4, A4, A4, G4, Fs4, E4, D4, D4, E4, Fs4, E4, D4, D4},
    };
    const Song answer{
        {E4, E4, Fs4, D4},
        {E4, Fs4, G4, Fs4, D4},
        {E4, Fs4, G4, Fs4},
        {E4, D4, E4, A4},
        {Fs4, Fs4, G4, A4, A4, G4, Fs4, E4, D4, D4, E4, Fs4, E4, D4, D4},
    };
    const Song finale{
        {Fs5, Fs5, G5, A5, A5, G5, Fs5, E5, D5, D5, E5, Fs5, Fs5, E5, E5},
        {Fs5, Fs5, G5, A5, A5, G5, Fs5, E5, D5, D5, E5, Fs5, E5, D5, D5},
        {E5, E5, Fs5, D5},
        {E5, Fs5, G5, Fs5, D5},
        {E5, Fs5, G5, Fs5},
        {E5, D5, E5, A4},
        {Fs5, Fs5, G5, A5, A5, G5, Fs5, E5, D5, D5, E5, Fs5, E5, D5, D5},
    };
    return joined({opening, answer, answer, finale});
}

// French round.
Song frereJacques()
{
    return {
        {F4, G4, A4, F4},          // Are you sleeping,
        {F4, G4, A4, F4},          // are you sleeping,
        {A4, Bb4, C5},             // Brother John,
        {A4, Bb4, C5},             // Brother John?
        {C5, D5, C5, Bb4, A4, F4}, // Morning bells are ringing,
        {C5, D5, C5, Bb4, A4, F4}, // morning bells are ringing:
        {F4, C4, F4},              // ding, dang, dong,
        {F4, C4, F4},              // ding, dang, dong.
    };
}

// French air, sung as a lullaby.
Song twinkle()
{
    return {
        {C5, C5, G5, G5, A5, A5, G5}, // Twinkle, twinkle, little star,
        {F5, F5, E5, E5, D5, D5, C5}, // how I wonder what you are!
        {G5, G5, F5, F5, E5, E5, D5}, // Up above the world so high,
        {G5, G5, F5, F5, E5, E5, D5}, // like a diamond in the sky.
        {C5, C5, G5, G5, A5, A5, G5}, // Twinkle, twinkle, little star,
        {F5, F5, E5, E5, D5, D5, C5}, // how I wonder what you are!
    };
}

// Nursery rhyme.
Song littleLamb()
{
    const Song verse{
        {E4, D4, C4, D4, E4, E4, E4}, // Mary had a little lamb,
        {D4, D4, D4},                 // little lamb,
        {E4, G4, G4},                 // little lamb,
        {E4, D4, C4, D4, E4, E4, E4}, // Mary had a little lamb,
        {E4, D4, D4, E4, D4, C4},     // its fleece was white as snow.
    };
    return joined({verse, raised(verse, kOctave)});
}

// Nursery rhyme.
Song londonBridge()
{
    const Song verse{
        {G4, A4, G4, F4, E4, F4, G4}, // London Bridge is falling down,
        {D4, E4, F4},                 // falling down,
        {E4, F4, G4},                 // falling down,
        {G4, A4, G4, F4, E4, F4, G4}, // London Bridge is falling down,
        {D4, G4, E4, C4},             // my fair lady.
    };
    return joined({verse, raised(verse, kOctave)});
}

// American round.
Song rowYourBoat()
{
    const Song verse{
        {C4, C4, C4, D4, E4},     // Row, row, row your boat
        {E4, D4, E4, F4, G4},     // gently down the stream,
        {C5, C5, C5, G4, G4, G4}, // merrily, merrily,
        {E4, E4, E4, C4, C4, C4}, // merrily, merrily,
        {G4, F4, E4, D4, C4},     // life is but a dream.
    };
    return joined({verse, raised(verse, kFifth)});
}

// Nursery rhyme.
Song oldMacDonald()
{
    return {
        {C5, C5, C5, G4, A4, A4, G4},     // Old MacDonald had a farm,
        {E5, E5, D5, D5, C5},             // E-I-E-I-O,
        {G4, C5, C5, C5, G4, A4, A4, G4}, // and on that farm he had a duck,
        {E5, E5, D5, D5, C5},             // E-I-E-I-O,
        {G4, G4, C5, C5, C5},             // with a quack quack here
        {G4, G4, C5, C5, C5},             // and a quack quack there,
        {C5, C5, C5, C5, C5, C5},         // here a quack, there a quack,
        {C5, C5, C5, C5, C5, C5},         // everywhere a quack quack,
        {C5, C5, C5, G4, A4, A4, G4},     // Old MacDonald had a farm,
        {E5, E5, D5, D5, C5},             // E-I-E-I-O.
    };
}

// Pierpont.
Song jingleBells()
{
    return {
        {E5, E5, E5, E5, E5, E5},         // Jingle bells, jingle bells,
        {E5, G5, C5, D5, E5},             // jingle all the way!
        {F5, F5, F5, F5, F5, E5, E5},     // Oh, what fun it is to ride
        {E5, E5, E5, D5, D5, E5, D5, G5}, // in a one-horse open sleigh, hey!
        {E5, E5, E5, E5, E5, E5},         // Jingle bells, jingle bells,
        {E5, G5, C5, D5, E5},             // jingle all the way!
        {F5, F5, F5, F5, F5, E5, E5},     // Oh, what fun it is to ride
        {E5, E5, G5, G5, F5, D5, C5},     // in a one-horse open sleigh!
    };
}

// Mildred Hill, the birthday song.
Song birthday()
{
    const Song verse{
        {C4, C4, D4, C4, F4, E4},
        {C4, C4, D4, C4, G4, F4},
        {C4, C4, C5, A4, F4, E4, D4},
        {Bb4, Bb4, A4, F4, G4, F4},
    };
    return joined({verse, raised(verse, kFifth)});
}

// American folk song.
Song yankeeDoodle()
{
    return {
        {C5, C5, D5, E5, C5, E5, D5},     // Yankee Doodle went to town
        {G4, C5, C5, D5, E5, C5, B4},     // a-riding on a pony,
        {G4, C5, C5, D5, E5, F5, E5, D5}, // he stuck a feather in his cap
        {C5, B4, G4, A4, B4, C5, C5},     // and called it macaroni.
        {A4, B4, A4, G4, A4, B4, C5},     // Yankee Doodle, keep it up,
        {G4, A4, G4, F4, E4, G4},         // Yankee Doodle dandy,
        {A4, B4, A4, G4, A4, B4, C5},     // mind the music and the step
        {A4, G4, C5, B4, D5, C5, C5},     // and with the girls be handy.
    };
}

// Spiritual.
Song saints()
{
    const Song verse{
        {C4, E4, F4, G4},                 // Oh, when the saints
        {C4, E4, F4, G4},                 // go marching in,
        {C4, E4, F4, G4, E4, C4, E4, D4}, // oh, when the saints go marching in,
        {E4, E4, D4, C4},                 // oh, how I want
        {C4, E4, G4, G4, F4},             // to be in that number,
        {E4, F4, G4, E4, C4, D4, C4},     // when the saints go marching in.
    };
    return joined({verse, raised(verse, kOctave)});
}

// Sea shanty.
Song sailor()
{
    return {
        {A4, A4, A4, A4, A4, A4, A4, D4, F4, A4}, // What shall we do with a drunken sailor,
        {G4, G4, G4, G4, G4, G4, G4, C4, E4, G4}, // what shall we do with a drunken sailor,
        {A4, A4, A4, A4, A4, A4, A4, B4, C5, D5}, // what shall we do with a drunken sailor
        {C5, A4, G4, E4, D4, D4},                 // early in the morning?
        {A4, A4, A4, A4, D4, F4, A4},             // Way, hay, and up she rises,
        {G4, G4, G4, G4, C4, E4, G4},             // way, hay, and up she rises,
        {A4, A4, A4, A4, B4, C5, D5},             // way, hay, and up she rises
        {C5, A4, G4, E4, D4, D4},                 // early in the morning.
    };
}

// Scottish folk song.
Song myBonnie()
{
    return {
        {G4, E5, D5, C5, D5, C5, A4, G4, E4},     // My Bonnie lies over the ocean,
        {G4, E5, D5, C5, C5, B4, C5, D5},         // my Bonnie lies over the sea,
        {G4, E5, D5, C5, D5, C5, A4, G4, E4},     // my Bonnie lies over the ocean,
        {G4, A4, D5, C5, B4, A4, B4, C5},         // oh, bring back my Bonnie to me.
        {G4, C5, A4, D5},                         // Bring back, bring back,
        {C5, B4, B4, B4, B4, A4, B4, C5, D5, E5}, // oh, bring back my Bonnie to me, to me,
        {G4, C5, A4, D5},                         // bring back, bring back,
        {C5, B4, B4, B4, B4, A4, B4, C5},         // oh, bring back my Bonnie to me.
    };
}

// Scottish folk song.
Song auldLangSyne()
{
    return {
        {C4, F4, F4, F4, A4, G4, F4, G4}, // Should auld acquaintance be forgot
        {A4, F4, F4, A4, C5, D5},         // and never brought to mind?
        {D5, C5, A4, A4, F4, G4, F4, G4}, // Should auld acquaintance be forgot,
        {A4, F4, D4, D4, C4, F4},         // and auld lang syne?
        {D5, C5, A4, A4, F4, G4, F4, G4}, // For auld lang syne, my dear,
        {D5, C5, A4, A4, C5, D5},         // for auld lang syne,
        {F5, C5, A4, A4, F4, G4, F4, G4}, // we'll take a cup of kindness yet
        {A4, F4, D4, D4, C4, F4},         // for auld lang syne.
    };
}

// English folk song.
Song greensleeves()
{
    return {
        {A4, C5, D5, E5, F5, E5, D5, B4, G4},        // Alas, my love, you do me wrong
        {A4, B4, C5, A4, A4, Gs4, A4, B4, Gs4, E4},  // to cast me off discourteously,
        {A4, C5, D5, E5, F5, E5, D5, B4, G4},        // for I have loved you so long,
        {A4, B4, C5, B4, A4, Gs4, Fs4, Gs4, A4, A4}, // delighting in your company.
        {G5, G5, Fs5, E5, D5, B4, G4},               // Greensleeves was all my joy,
        {A4, B4, C5, A4, A4, Gs4, A4, B4, Gs4, E4},  // Greensleeves was my delight,
        {G5, G5, Fs5, E5, D5, B4, G4},               // Greensleeves was my heart of gold,
        {A4, B4, C5, B4, A4, Gs4, Fs4, Gs4, A4, A4}, // and who but my lady Greensleeves?
    };
}

// Brahms, the cradle song.
Song lullaby()
{
    return {
        {E4, E4, G4, E4, E4, G4},
        {E4, G4, C5, B4, A4, A4, G4},
        {D4, E4, F4, D4, D4, E4, F4},
        {D4, F4, B4, A4, G4, B4, C5},
        {C4, C4, C5, A4, F4, G4},
        {E4, C4, F4, G4, A4, G4},
        {C4, C4, C5, A4, F4, G4},
        {E4, C4, F4, E4, D4, C4},
    };
}

// Beethoven, "Fur Elise".
Song furElise()
{
    const Song theme{
        {E5, Ds5, E5, Ds5, E5, B4, D5, C5, A4},
        {C4, E4, A4, B4},
        {E4, Gs4, B4, C5},
        {E4, E5, Ds5, E5, Ds5, E5, B4, D5, C5, A4},
        {C4, E4, A4, B4},
        {E4, C5, B4, A4},
    };
    const Song middle{
        {B4, C5, D5, E5},
        {G4, F5, E5, D5},
        {F4, E5, D5, C5},
        {E4, D5, C5, B4},
    };
    return joined({theme, middle, theme});
}

// Mozart, the opening of "Eine kleine Nachtmusik".
Song nachtmusik()
{
    return {
        {G4, D4, G4, D4, G4, D4, G4, B4, D5},
        {C5, A4, C5, A4, C5, A4, Fs4, A4, D4},
        {G4, G4, B4, A4, G4, G4, Fs4},
        {Fs4, A4, C5, Fs4, A4, G4},
        {G4, B4, A4, G4, G4, Fs4},
        {Fs4, A4, C5, Fs4},
        {G4, G4, G4, Fs4, E4, Fs4, G4},
        {G4, B4, A4, G4, A4, B4},
        {B4, D5, C5, B4, C5, D5},
        {D5, G5, Fs5, E5, D5, C5, B4, A4, G4},
    };
}

// Offenbach, the gallop from Orpheus in the Underworld.
Song canCan()
{
    return {
        {G4, A4, C5, B4, A4, D5, D5},
        {D5, E5, B4, C5, A4, A4},
        {A4, C5, B4, A4, G4},
        {G5, Fs5, E5, D5, C5, B4, A4},
        {G4, A4, C5, B4, A4, D5, D5},
        {D5, E5, B4, C5, A4, A4},
        {A4, D5, A4, B4, G4},
    };
}

// Grieg, "Morning Mood" from Peer Gynt.
Song morning()
{
    const Song theme{
        {G4, E4, D4, C4, D4, E4},
        {G4, E4, D4, C4, D4, E4, D4, E4},
        {G4, E4, G4, A4, E4, A4},
        {G4, E4, D4, C4},
    };
    return joined({raised(theme, kOctave), theme});
}

// Grieg, "In the Hall of the Mountain King" from Peer Gynt.
Song mountainKing()
{
    const Song theme{
        {A4, B4, C5, D5, E5, C5, E5},
        {Ds5, B4, Ds5},
        {D5, Bb4, D5},
        {A4, B4, C5, D5, E5, C5, E5, A5},
        {G5, E5, C5, E5, G5},
    };
    const Song middle{
        {E4, Fs4, Gs4, A4, B4, Gs4, B4},
        {C5, Gs4, C5},
        {B4, Gs4, B4},
    };
    return joined({theme, middle, theme});
}

// Dvorak, the slow movement of the New World Symphony.
Song largo()
{
    return {
        {E4, G4, G4, E4, D4, C4},
        {D4, E4, G4, E4, D4},
        {E4, G4, G4, E4, D4, C4},
        {D4, E4, D4, C4, C4},
        {A4, C5, C5, B4, G4, A4},
        {A4, C5, B4, G4, A4},
        {A4, C5, C5, B4, G4, A4},
        {A4, C5, B4, G4, A4},
        {E4, G4, G4, E4, D4, C4},
        {D4, E4, G4, E4, D4},
        {E4, G4, G4, E4, D4, C4},
        {D4, E4, D4, C4, C4},
    };
}

// clang-format on

} // namespace

const std::map<std::string, Song, std::less<>>& songs()
{
    static const std::map<std::string, Song, std::less<>> table{
        {"Spring", spring()},
        {"WilliamTell", williamTell()},
        {"Menuet", menuet()},
        {"9th", odeToJoy()},
        {"FrereJacques", frereJacques()},
        {"Twinkle", twinkle()},
        {"LittleLamb", littleLamb()},
        {"LondonBridge", londonBridge()},
        {"RowYourBoat", rowYourBoat()},
        {"OldMacDonald", oldMacDonald()},
        {"JingleBells", jingleBells()},
        {"Birthday", birthday()},
        {"YankeeDoodle", yankeeDoodle()},
        {"Saints", saints()},
        {"Sailor", sailor()},
        {"MyBonnie", myBonnie()},
        {"AuldLangSyne", auldLangSyne()},
        {"Greensleeves", greensleeves()},
        {"Lullaby", lullaby()},
        {"FurElise", furElise()},
        {"Nachtmusik", nachtmusik()},
        {"CanCan", canCan()},
        {"Morning", morning()},
        {"MountainKing", mountainKing()},
        {"Largo", largo()},
    };
    return table;
}

const Song* findSong(std::string_view name)
{
    const auto found = songs().find(name);
    return found == songs().end() ? nullptr : &found->second;
}

} // namespace game
