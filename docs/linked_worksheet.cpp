#include "docs/linked_worksheet.h"

#include <iostream>

#include "host/cell_value.h"
#include "host/host_session.h"
#include "platform/loaded_module.h"
#include "platform/program.h"

// Excel gives the add-in this program's own path. The worksheet functions keep no step log: only
// the commands, which are not run here, and a failed freeing of a value write one beside it.
LinkedWorksheet::LinkedWorksheet()
    : session_(std::make_unique<HostSession>(std::make_unique<platform::LoadedModule>(), platform::programPath(),
                                             defaultGlobals(), std::cerr))
{
}

LinkedWorksheet::~LinkedWorksheet() = default;

std::string LinkedWorksheet::value(const std::string& call) { return session_->evaluate(call).display(); }

std::string LinkedWorksheet::valueOnColumn(const std::string& function, const std::vector<std::string>& cells)
{
    CsvRows book;
    for (const auto& cell : cells) book.push_back({cell});
    book.front().push_back("=" + function + "(A1:A" + std::to_string(cells.size()) + ")");
    // The workbook's values come back as a person types them; read back, the cell shows its value.
    return parseTypedValue(session_->calculate("docs", book).front().back()).display();
}
