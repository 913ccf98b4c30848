/*
 * Checks terminalText, which turns each Markdown link into its text, a comma and the file it leads
 * to under docs/, dropping any #heading. A bare #heading leads to docs/functions.md, and a web
 * address is kept whole. Text that is no link passes through unchanged, such as brackets with a
 * blank before the parenthesis or a bracket never closed.
 */
#include <gtest/gtest.h>

#include "docs/function_reference.h"

namespace {

TEST(TerminalText, EachLinkBecomesItsTextAndTheFileItLeadsTo)
{
    struct Case {
        const char* label;
        const char* markdown;
        const char* shown;
    };
    const Case cases[] = {
        {"a heading of another page", "a code from 0 to 99 ([Day counts](arguments.md#day-counts-daycount)).",
         "a code from 0 to 99 (Day counts, docs/arguments.md)."},
        {"a page", "see [the codes](arguments.md) first", "see the codes, docs/arguments.md first"},
        {"a heading of the entries' page", "as [PmtM](#pmtm) does", "as PmtM, docs/functions.md does"},
        {"two links", "[A](arguments.md#a) and [B](functions.md#b)", "A, docs/arguments.md and B, docs/functions.md"},
        {"an optional argument is no link", "`[DayCount]` ([Day counts](arguments.md#x))",
         "`[DayCount]` (Day counts, docs/arguments.md)"},
        {"a signature", "    Grow(TheDate, [ReviewMonthsOpt])\n", "    Grow(TheDate, [ReviewMonthsOpt])\n"},
        {"a bracket never closed", "[open (x)", "[open (x)"},
        {"a web address", "[the site](https://example.org/a)", "the site, https://example.org/a"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(terminalText(c.markdown), c.shown) << c.label;
}

// Every entry a terminal prints is free of Markdown links, and its links still name their pages.
TEST(TerminalText, NoEntryKeepsALink)
{
    // Counts the entries whose text links the argument codes' page, so the check below cannot pass
    // with no such entries at all.
    int linked = 0;
    for (const auto& entry : functionReferences()) {
        const std::string markdown = functionEntryText(entry, "a category", 1, "1");
        const std::string shown = terminalText(markdown);
        // A "](" left in the output would be the middle of a link that was not converted.
        EXPECT_EQ(shown.find("]("), std::string::npos) << entry.name << ": " << shown;
        // Only entries whose Markdown links arguments.md are expected to name that file once
        // shown.
        if (markdown.find("](arguments.md") != std::string::npos) {
            ++linked;
            EXPECT_NE(shown.find(", docs/arguments.md"), std::string::npos) << entry.name;
        }
    }
    // More than ten such entries must exist among the function references.
    EXPECT_GT(linked, 10) << "the entries that link the codes' page";
}

}  // namespace
