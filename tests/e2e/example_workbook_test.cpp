// The example workbook the README's main job calculates: every value corvalle calculates in
// column B is what column C says the reader should see, and only the cells meant to fail are
// reported as failing.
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
    const std::string tour = std::string(CORVALLE_SOURCE_DIR) + "/examples/tour.csv";
    const Outcome outcome = run({"run", tour});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::istringstream inputs(readFile(tour));
    std::string line;
    std::string input;
    int compared = 0;
    std::vector<std::string> failingCells;
    for (int row = 1; std::getline(lines, line) && std::getline(inputs, input); ++row) {
        const std::vector<std::string> fields = csvFields(line);
        if (row <= 3 || fields.size() < 3 || fields[2].empty())
            continue;
        EXPECT_EQ(fields[1], fields[2]) << "B" << row << ": " << fields[0];
        if (fields[2].starts_with("#") && csvFields(input)[1].starts_with("="))
            failingCells.push_back("B" + std::to_string(row) + ": ");
        ++compared;
    }
    EXPECT_GT(compared, 20);

    std::istringstream reports(outcome.err);
    std::vector<std::string> reportedCells;
    std::string summary;
    while (std::getline(reports, line)) {
        if (line.starts_with("corvalle: ")) summary = line;
        else reportedCells.push_back(line.substr(0, line.find(' ') + 1));
    }
    EXPECT_EQ(reportedCells, failingCells) << outcome.err;
    EXPECT_NE(summary.find(" with an error value, 0 with warnings"), std::string::npos) << outcome.err;
}

}  // namespace
