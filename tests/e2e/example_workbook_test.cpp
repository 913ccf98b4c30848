// The example workbook the README's main job calculates: every value corvalle calculates in
// column B is what column C says the reader should see.
#include "corvalle_program.h"

namespace {

// The fields of one CSV line: commas separate them, a quoted field may hold commas, and two
// quotes inside one stand for a quote.
std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

TEST_F(CorvalleProgram, TheExampleWorkbookShowsWhatItsExpectedColumnSays)
{
    const Outcome outcome = run({"run", std::string(CORVALLE_SOURCE_DIR) + "/examples/tour.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    std::istringstream lines(outcome.out);
    std::string line;
    int compared = 0;
    for (int row = 1; std::getline(lines, line); ++row) {
        const std::vector<std::string> fields = csvFields(line);
        if (row <= 3 || fields.size() < 3 || fields[2].empty())
            continue;
        EXPECT_EQ(fields[1], fields[2]) << "row " << row << ": " << fields[0];
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
