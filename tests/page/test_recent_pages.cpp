#include "page/RecentPages.h"

#include <gtest/gtest.h>

using namespace tk;
using List = std::vector<std::string>;

TEST(RecentPages, NewestFirstWithoutRepeatsAndAtMostFive) {
    const List five{"/a", "/b", "/c", "/d", "/e"};
    EXPECT_EQ(withRecentPage({}, "/a"), List{"/a"});
    EXPECT_EQ(withRecentPage(five, "/f"), (List{"/f", "/a", "/b", "/c", "/d"}));
    // A page already on the list moves to the top; none falls off.
    EXPECT_EQ(withRecentPage(five, "/d"), (List{"/d", "/a", "/b", "/c", "/e"}));
    EXPECT_EQ(withRecentPage(five, "/a"), five);
    // A stored list that grew too long or holds blanks is mended on the next change.
    EXPECT_EQ(withRecentPage({"/a", "", "/b", "/c", "/d", "/e", "/g"}, "/x"),
              (List{"/x", "/a", "/b", "/c", "/d"}));
}

TEST(RecentPages, RemovingAMissingPage) {
    EXPECT_EQ(withoutRecentPage({"/a", "/b", "/c"}, "/b"), (List{"/a", "/c"}));
    EXPECT_EQ(withoutRecentPage({"/a"}, "/zz"), List{"/a"});
}

TEST(RecentPages, Captions) {
    EXPECT_EQ(recentPageCaption(1, "/home/anna/kerho/syksy.html", "/home/anna"),
              "&1 ~/kerho/syksy.html");
    EXPECT_EQ(recentPageCaption(2, "/home/anna/x.html", "/home/anna/"), "&2 ~/x.html");
    // Another user's folder that merely starts alike is not shortened.
    EXPECT_EQ(recentPageCaption(3, "/home/annika/x.html", "/home/anna"), "&3 /home/annika/x.html");
    EXPECT_EQ(recentPageCaption(4, "/srv/A&B/s.html", "/"), "&4 /srv/A&&B/s.html");
}
