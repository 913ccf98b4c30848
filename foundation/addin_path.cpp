/*
 * Tells a whole add-in path from one that Excel cut at its answer's byte limit, first by length
 * and then by the file name in capitals.
 */
#include "foundation/addin_path.h"

#include "foundation/text_utils.h"

namespace {

constexpr const char* addinFileNameInCapitals = "CORVALLB.XLL";

}  // namespace

bool isWholeAddinPath(const std::string& excelPath)
{
    // A path shorter than the limit cannot have been cut.
    if (excelPath.size() < longestExcelPath) return true;
    const std::string capitals = toUpperText(excelPath);
    // find_last_of gives npos when there is no separator, and npos + 1 wraps to 0, so the whole
    // text is compared.
    const std::size_t fileNameStart = capitals.find_last_of("\\/") + 1;  // 0 when there is no folder
    return capitals.compare(fileNameStart, std::string::npos, addinFileNameInCapitals) == 0;
}
