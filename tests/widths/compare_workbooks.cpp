// Compares the values another build calculated for a workbook with Linux's, and fails when any
// cell disagrees (workbook_agreement.h says how far a number may move; --relative sets how far
// the maths libraries may move one).
//
//   compare_workbooks [--relative R] WORKBOOK.csv LINUX.csv OTHER.csv
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/widths/workbook_agreement.h"

namespace {

CsvRows readRows(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) throw CsvError(std::string("cannot read ") + path);
    return parseCsv(content.str());
}

}  // namespace

int main(int argc, char** argv)
{
    double relative = mathsLibraryDifference;
    if (argc == 6 && std::string(argv[1]) == "--relative") {
        relative = std::strtod(argv[2], nullptr);
        argv += 2;
        argc -= 2;
    }
    if (argc != 4 || !(relative >= 0)) {
        std::fprintf(stderr, "usage: compare_workbooks [--relative R] WORKBOOK.csv LINUX.csv OTHER.csv\n");
        return 2;
    }
    try {
        const Agreement agreement = compareWorkbooks(readRows(argv[1]), readRows(argv[2]), readRows(argv[3]), relative);
        std::printf("%s: %s", argv[1], describe(agreement, 40, relative).c_str());
        return agreement.formulas > 0 && agreement.disagreements.empty() ? 0 : 1;
    } catch (const CsvError& error) {
        std::fprintf(stderr, "compare_workbooks: %s\n", error.what());
        return 1;
    }
}
