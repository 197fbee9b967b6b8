#include "page/PageNames.h"
#include "page/TournamentPage.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(BareFileName, FolderSeparatorsCannotLeadTheDialogElsewhere) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {Case{"Pikapeli14_12_2026", "Pikapeli14_12_2026"},
                         Case{"../../etc/x", ".._.._etc_x"}, Case{"a\\b", "a_b"}, Case{"", ""}})
        EXPECT_EQ(bareFileName(c.in), c.out) << c.in;
    EXPECT_EQ(bareFileName(proposedPageName("Syys/turnaus", "01.10.2025")),
              "Syys_turnaus01_10_2025");
}
