// Worksheet calls calculated as `corvalle` calculates them, by the worksheet functions linked into
// this program: the host's Excel opens the program as it opens the add-in, reads each call as a
// formula and gives its value as `corvalle eval` prints it. The pages of docs/ take what their
// examples and the functions' texts show from here, so they show what a modeller's cell gets.
// The program must export its functions (ENABLE_EXPORTS), since the host finds them by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

class HostSession;

class LinkedWorksheet {
public:
    // Opens the functions linked into this program; throws std::runtime_error when it cannot.
    LinkedWorksheet();
    ~LinkedWorksheet();
    LinkedWorksheet(const LinkedWorksheet&) = delete;
    LinkedWorksheet& operator=(const LinkedWorksheet&) = delete;

    // The value of a call such as "IRRA({-100, 110})", as `corvalle eval` prints it.
    std::string value(const std::string& call);
    // The value of `function` called on the column of cells A1, A2 ... that holds `cells` (an
    // empty text is a blank cell), as a workbook's cell shows it.
    std::string valueOnColumn(const std::string& function, const std::vector<std::string>& cells);

private:
    std::unique_ptr<HostSession> session_;
};
