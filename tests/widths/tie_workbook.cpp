// Writes the workbook of tie-prone calls: column A says what each call tries, column B holds it.
//
//   tie_workbook OUT.csv
#include <cstdio>
#include <fstream>

#include "host/csv.h"
#include "tests/widths/tie_cases.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tie_workbook OUT.csv\n");
        return 2;
    }
    CsvRows rows;
    for (const TieCase& c : tieCases()) rows.push_back({c.label, c.formula});
    std::ofstream out(argv[1], std::ios::binary);
    out << writeCsv(rows);
    if (!out.flush()) {
        std::fprintf(stderr, "tie_workbook: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("tie_workbook: %zu calls written to %s\n", rows.size(), argv[1]);
    return 0;
}
