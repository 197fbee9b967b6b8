/*
 * Checks when seriesChanged reports an edit that has not been saved yet. A new series counts as
 * unchanged, markSeriesSaved makes the present content the state to compare with, and a later
 * difference in that content gives true until the next mark. The edits are made straight on
 * SeriesState and its grid sg5, where setCell takes column, row and text.
 */
#include "SeriesTestSupport.h"
#include "series/LegImport.h"
#include "series/SeriesChanges.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;
using namespace tk::test;

TEST(SeriesChanges, AWindowWithoutASeriesHasNothingToLose) {
    SeriesState s;
    EXPECT_FALSE(seriesChanged(s));
    putRulesInFooter(s);
    s.title = "Syksy";
    s.sg5.setCell(1, 1, "x");
    EXPECT_FALSE(seriesChanged(s));
}

TEST(SeriesChanges, ACreatedSeriesIsUnchangedUntilSomethingChanges) {
    SeriesState s = newSeries(8, 4);
    EXPECT_FALSE(seriesChanged(s));
    // A refused "OK" changes nothing of the series.
    s.edit1Text = "30";
    // 30 is above the limit of 20 legs, so N stays 8 although the edit field shows another number.
    EXPECT_EQ(createSeries(s), CreateRefusal::Legs);
    EXPECT_FALSE(seriesChanged(s));
}

TEST(SeriesChanges, EveryEditOfTheSeriesCounts) {
    const std::string abc = fixturePage("leg_abc.html");
    SeriesState base = newSeries(8, 4);
    importLeg(base, abc, 1);
    importLeg(base, fixturePage("leg_chain.html"), 2);
    base.kind = kKindLiiga;
    // The imports and the kind are edits themselves; without this mark the base would count as
    // changed and the cases below would prove nothing.
    markSeriesSaved(base);
    ASSERT_FALSE(seriesChanged(base));

    struct Case {
        const char* what;
        std::function<void(SeriesState&)> edit;
    };
    const Case cases[] = {
        {"import", [&](SeriesState& s) { importLeg(s, abc, 3); }},
        {"leg date", [](SeriesState& s) { s.sg5.setCell(9, 0, "1.9."); }},
        {"Sija", [](SeriesState& s) { s.sg5.setCell(s.seriesColPlace, 1, "1."); }},
        {"Ryhm\xE4", [](SeriesState& s) { s.sg5.setCell(s.seriesColGroup, 2, "A"); }},
        {"Uusi pelo", [](SeriesState& s) { s.sg5.setCell(s.seriesColNewPelo, 1, "1600"); }},
        {"title", [](SeriesState& s) { s.title = "Syysliiga"; }},
        {"kind", [](SeriesState& s) { s.kind = kKindKetju; }},
        {"footer", [](SeriesState& s) { s.footer += "<P>lis\xE4ys</P>"; }},
        {"row dragged", [](SeriesState& s) { s.sg5.moveRow(1, 3); }},
        {"another N", [](SeriesState& s) { resetSeriesTable(s, 9, 4); }},
    };
    for (const Case& c : cases) {
        // A fresh copy of the saved base keeps the cases apart, so one cannot pass because of the
        // edit made by another.
        SeriesState s = base;
        c.edit(s);
        EXPECT_TRUE(seriesChanged(s)) << c.what;
        markSeriesSaved(s);
        EXPECT_FALSE(seriesChanged(s)) << c.what << " after the save";
    }
}

TEST(SeriesChanges, WhatComesBackUnchangedIsNoChange) {
    SeriesState s = newSeries(8, 4);
    s.footer = "<P>a</P>\r\n<P>b</P>\r\n";
    markSeriesSaved(s);
    // The memo hands back the footer with other line ends.
    s.footer = "<P>a</P>\n<P>b</P>\n";
    EXPECT_FALSE(seriesChanged(s));
    // The content is compared, not whether something was touched: title and place are filled and
    // emptied again.
    s.title = "x";
    s.title.clear();
    s.sg5.setCell(s.seriesColPlace, 1, "1.");
    s.sg5.setCell(s.seriesColPlace, 1, "");
    EXPECT_FALSE(seriesChanged(s));
    // What the window keeps besides the series is no change of it.
    s.edit1Text = "12";
    s.seriesFile = "/tmp/sarja.html";
    EXPECT_FALSE(seriesChanged(s));
}

TEST(SeriesChanges, Question) {
    EXPECT_STREQ(kSeriesQuestion, "Kokonaiskilpailua ei ole tallennettu!\r\rTallennetaanko?");
}
