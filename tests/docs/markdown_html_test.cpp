/*
 * Checks markdownToHtml case by case against whole paragraphs. The LinkAddresses pair decides
 * where page links and code names point.
 */
#include "docs/markdown_html.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Links to pages keep their target; `PmtM` has a page of its own, other names none.
const LinkAddresses links{
    [](const std::string& target) { return "to/" + target; },
    [](const std::string& name) { return name == "PmtM" ? std::string("PmtM.htm") : std::string(); }};

TEST(MarkdownHtml, InlineMarksBecomeTheirTags)
{
    struct Case {
        const char* label;
        const char* markdown;
        const char* html;
    };
    // In a code span, every blank of a run but the last becomes &nbsp; so HTML cannot merge them,
    // and a run at the end becomes all &nbsp;. For example, three leading blanks give two &nbsp;
    // and a blank. `DpM` stays plain code because the name lookup returns empty for it.
    const Case cases[] = {
        {"bold", "**Month ends stay month ends.** `DpM` keeps",
         "<p><b>Month ends stay month ends.</b> <code>DpM</code> keeps</p>\n"},
        {"bold that starts with a code span", "**`DpMX` moves by a share.** Under",
         "<p><b><code>DpMX</code> moves by a share.</b> Under</p>\n"},
        {"bold around a linked name", "**See `PmtM`**",
         "<p><b>See <a href=\"PmtM.htm\"><code>PmtM</code></a></b></p>\n"},
        {"stars inside code stay", "`a**b` and **c**", "<p><code>a**b</code> and <b>c</b></p>\n"},
        {"an odd count stays as typed", "2 ** 3 is `pow`", "<p>2 ** 3 is <code>pow</code></p>\n"},
        {"blanks of code that HTML would drop or merge", "`12 payments per year  in arrear` and `Mar 25 `",
         "<p><code>12 payments per year&nbsp; in arrear</code> and <code>Mar 25&nbsp;</code></p>\n"},
        {"a leading run and a trailing run", "`   a b  `", "<p><code>&nbsp;&nbsp; a b&nbsp;&nbsp;</code></p>\n"},
        {"a link", "[Day counts](arguments.md#day-counts) & more",
         "<p><a href=\"to/arguments.md#day-counts\">Day counts</a> &amp; more</p>\n"},
    };
    // Each result is one paragraph ending in a newline, and the label names the case that fails.
    for (const auto& c : cases) EXPECT_EQ(markdownToHtml(c.markdown, links), c.html) << c.label;
}

}  // namespace
