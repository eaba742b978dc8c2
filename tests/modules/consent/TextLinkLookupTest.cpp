#include "modules/consent/TextLinkLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CorvaneGames::DataUsageConsent {
namespace {

TEST(TextLinkLookupTest, LinksKeepTheirIdsAndLabelPositionsInTheParsedText) {
    size_t length = 0;
    const auto links = TextLinkLookup::Links(
        R"(Ab <b>c</b> <link="privacy"><color=#00C000>Pp</color></link>, <link=terms>Tö</link> x < y)",
        &length);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "privacy");
    EXPECT_EQ(links[0].first, 5u);  // "Ab c "
    EXPECT_EQ(links[0].count, 2u);
    EXPECT_EQ(links[1].id, "terms");
    EXPECT_EQ(links[1].first, 9u);  // "Ab c Pp, "
    EXPECT_EQ(links[1].count, 2u);  // the umlaut is one character
    EXPECT_EQ(length, 17u);         // "Ab c Pp, Tö x < y"
    EXPECT_TRUE(TextLinkLookup::Links("no links here").empty());
}

}  // namespace
}  // namespace CorvaneGames::DataUsageConsent
