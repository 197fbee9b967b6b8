/*
 * Checks the fixed settings that belong to each game type and the rule for the title when the type
 * is switched. The functions are called directly, without files or windows, and their results are
 * compared with tables written out here. A type number outside the known ones is covered too: it
 * gives no preset, an empty register path and an unchanged title.
 */
#include "register/GameTypes.h"

#include <gtest/gtest.h>

#include <map>

using namespace tk;

TEST(GameTypes, TitleFollowsOnlyTheOtherTypesDefaults) {
    struct Case {
        std::string title;
        int newType;
        std::string after;
    };
    // A title is replaced only if the whole of it, in any letter case, is the default of another
    // type. "Pikapeli " with a blank at the end is therefore the user's own title, and so is "Muu
    // kilpailu": that is the item's text, while the type's default title is "Muu".
    const Case cases[] = {
        {"Pikapeli", kMuuKilpailu, "Muu"},
        {"Muu", kPikapeli, "Pikapeli"},
        {"Pikapeli", kKetjukilpailu, "Ketjukilpailu"},
        {"Ketjukilpailu", kMuuKilpailu, "Muu"},
        {"muu", kKetjukilpailu, "Ketjukilpailu"},
        {"PIKAPELI", kMuuKilpailu, "Muu"},
        {"Syyskisa", kMuuKilpailu, "Syyskisa"},
        {"", kKetjukilpailu, ""},
        {"Pikapeli ", kMuuKilpailu, "Pikapeli "},
        {"Muu kilpailu", kPikapeli, "Muu kilpailu"},
        // The new type's own default stays as it is typed.
        {"PIKAPELI", kPikapeli, "PIKAPELI"},
        {"muu", kMuuKilpailu, "muu"},
        {"Pikapeli", -1, "Pikapeli"},
        {"Pikapeli", 3, "Pikapeli"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleAfterSwitch(c.title, c.newType), c.after) << c.title << " " << c.newType;
}

TEST(GameTypes, RoundTripOfDefaultTitles) {
    // Each default that a switch writes must be recognised by the next switch, or the title would
    // stick at "Muu".
    std::string title = "Pikapeli";
    title = titleAfterSwitch(title, kMuuKilpailu);
    EXPECT_EQ(title, "Muu");
    title = titleAfterSwitch(title, kPikapeli);
    EXPECT_EQ(title, "Pikapeli");
}

TEST(GameTypes, PresetsOfTheThreeTypes) {
    const GameTypePreset* pika = gameTypePreset(kPikapeli);
    const GameTypePreset* ketju = gameTypePreset(kKetjukilpailu);
    const GameTypePreset* muu = gameTypePreset(kMuuKilpailu);
    // The pointers are used without further checks below, so the test has to stop here if one is
    // null.
    ASSERT_TRUE(pika && ketju && muu);
    EXPECT_EQ(gameTypePreset(3), nullptr);
    EXPECT_EQ(gameTypePreset(-1), nullptr);

    EXPECT_STREQ(pika->item, "Pikapeli");
    EXPECT_STREQ(ketju->item, "Ketjukilpailu");
    EXPECT_STREQ(muu->item, "Muu kilpailu");
    EXPECT_EQ(registerPathFor("/data/", kPikapeli), "/data/pikapeli.dat");
    // This type and the next share one register file, while Pikapeli has its own.
    EXPECT_EQ(registerPathFor("/data/", kKetjukilpailu), "/data/muukilpailu.dat");
    EXPECT_EQ(registerPathFor("/data/", kMuuKilpailu), "/data/muukilpailu.dat");
    EXPECT_EQ(registerPathFor("/data/", 5), "");

    EXPECT_EQ(pika->roundMode, 0);
    EXPECT_FALSE(pika->roundModeEnabled);
    // Comparing with `true` checks that the optional holds a value and which one. EXPECT_TRUE on
    // the optional itself would check only that it holds something.
    EXPECT_EQ(pika->fullCountShown, true);
    EXPECT_EQ(pika->partialCountShown, false);
    EXPECT_FALSE(pika->partialCountReset);
    EXPECT_EQ(ketju->roundMode, 1);
    EXPECT_FALSE(ketju->roundModeEnabled);
    EXPECT_EQ(ketju->fullCountShown, false);
    EXPECT_EQ(ketju->partialCountShown, true);
    EXPECT_TRUE(ketju->partialCountReset);
    // No value is different from 0 or false: this type prescribes no round mode and neither of the
    // two counts.
    EXPECT_FALSE(muu->roundMode.has_value());
    EXPECT_TRUE(muu->roundModeEnabled);
    EXPECT_FALSE(muu->fullCountShown.has_value());
    EXPECT_FALSE(muu->partialCountShown.has_value());
    EXPECT_FALSE(muu->partialCountReset);

    EXPECT_STREQ(pika->linkPrefix, "../pelot/pelo.php?nimi=");
    EXPECT_STREQ(ketju->linkPrefix, "");
    EXPECT_STREQ(muu->linkPrefix, "");
    EXPECT_TRUE(pika->ratingButtonsShown);
    EXPECT_FALSE(ketju->ratingButtonsShown);
    EXPECT_FALSE(muu->ratingButtonsShown);
}

TEST(GameTypes, CheckBoxesByType) {
    // Per box: Pikapeli, Ketjukilpailu, Muu kilpailu.
    const std::map<std::string, std::array<bool, 3>> want = {
        {"cbryhma", {true, false, false}},   {"cbvanhapelo", {true, false, false}},
        {"cbmuutos", {true, false, false}},  {"cbsija", {true, false, true}},
        {"cbseura", {false, true, true}},    {"cbuusipelo", {true, false, false}},
        {"cbvertailu", {false, true, true}}, {"cbnaytaseura", {false, true, true}},
    };
    for (int type = 0; type < kGameTypeCount; ++type) {
        std::map<std::string, bool> seen;
        for (const auto& box : gameTypePreset(type)->checkBoxes)
            seen[box.box] = box.checked;
        // The sizes are compared first so that a box missing from the table above is noticed; the
        // loop below looks only for the names in `want`.
        ASSERT_EQ(seen.size(), want.size()) << type;
        // The type number is the index into `states`, so the three columns must stay in the order
        // of the type constants.
        for (const auto& [box, states] : want)
            EXPECT_EQ(seen.at(box), states[static_cast<std::size_t>(type)]) << box << " " << type;
    }
}
