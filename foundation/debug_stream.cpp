#include "foundation/debug_stream.h"

std::ofstream& debugStream()
{
    // Kept open for the add-in's life, so that every write lands in the one file.
    static std::ofstream stream("dbg.txt", std::ios::out | std::ios::trunc);
    return stream;
}
