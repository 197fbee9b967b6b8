/*
 * Checks how a proposed page name is made into a bare file name, and how the question before
 * overwriting a file is worded.
 */
#include "page/PageNames.h"
#include "page/TournamentPage.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(BareFileName, FolderSeparatorsCannotLeadTheDialogElsewhere) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Both "/" and "\" become "_" while dots stay, so "../../etc/x" gives ".._.._etc_x".
    for (const Case c : {Case{"Pikapeli14_12_2026", "Pikapeli14_12_2026"},
                         Case{"../../etc/x", ".._.._etc_x"}, Case{"a\\b", "a_b"}, Case{"", ""}})
        EXPECT_EQ(bareFileName(c.in), c.out) << c.in;
    // proposedPageName turns the dots of the date into "_", and bareFileName then replaces the
    // slash that came with the title.
    EXPECT_EQ(bareFileName(proposedPageName("Syys/turnaus", "01.10.2025")),
              "Syys_turnaus01_10_2025");
}

TEST(OverwriteQuestion, NamesTheFileWithoutItsFolder) {
    struct Case {
        const char* path;
        const char* question;
    };
    const Case cases[] = {
        {"/home/seura/sivut/Pikapeli14_12_2026.html",
         "Pikapeli14_12_2026.html on jo olemassa.\r\rKorvataanko?"},
        {"sarja.html", "sarja.html on jo olemassa.\r\rKorvataanko?"},
        {"/kes\xE4/Kes\xE4turnaus.html", "Kes\xE4turnaus.html on jo olemassa.\r\rKorvataanko?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overwriteQuestion(c.path), c.question) << c.path;
}
