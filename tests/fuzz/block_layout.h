// Where the blocks of cells a random workbook's calls reference lie on its one sheet. The calls
// take columns A and B of the first rows, one call a row; the blocks lie beside them (columns C to
// IV) where they fit, else below them, each as far left as it fits, so that the rows, which the
// host holds whole, stay short. They are laid out once every call is drawn, the widest first: laid
// out in the order of the calls, a wide block would lie across the tops of the columns the narrow
// ones before it fill, and the room left below it would go unused.
#pragma once

#include <vector>

#include "host/formula.h"

namespace fuzz {

inline constexpr int callColumns = 2;  // the function's name, then the call

struct BlockShape {
    int rows = 1;
    int columns = 1;
};

// The area of each block, in the order given, on the sheet of `calls` calls. Throws
// std::length_error when one finds no room.
std::vector<Area> layOutBlocks(int calls, const std::vector<BlockShape>& blocks);

}  // namespace fuzz
