#include "addin/registration_table.h"

#include <vector>

bool addRegistrationRow(const RegistrationRow& row)
{
    static std::vector<RegistrationRow> rows;
    rows.push_back(row);
    return true;
}
