// Conditional selectors for model formulas: the value paired with the first true condition
// (IfElse family) or with the first case equal to a selector (Switch family), else a default. The
// scalar forms take their pairs as arguments - twelve in the number forms, ten in the text forms;
// the range forms take parallel ranges and read the results only at the winning position.
#pragma once

#include <string>

#include "foundation/range/mini_string.h"
#include "foundation/range/range_types.h"

double IfElse(const double& defaultValue, const bool& cond1, const double& value1, const bool& cond2,
              const double& value2, const bool& cond3, const double& value3, const bool& cond4, const double& value4,
              const bool& cond5, const double& value5, const bool& cond6, const double& value6, const bool& cond7,
              const double& value7, const bool& cond8, const double& value8, const bool& cond9, const double& value9,
              const bool& cond10, const double& value10, const bool& cond11, const double& value11,
              const bool& cond12, const double& value12);
std::string IfElseT(const std::string& defaultValue, const bool& cond1, const std::string& value1, const bool& cond2,
                    const std::string& value2, const bool& cond3, const std::string& value3, const bool& cond4,
                    const std::string& value4, const bool& cond5, const std::string& value5, const bool& cond6,
                    const std::string& value6, const bool& cond7, const std::string& value7, const bool& cond8,
                    const std::string& value8, const bool& cond9, const std::string& value9, const bool& cond10,
                    const std::string& value10);
double IfElseR(const double& defaultValue, const FlagRange& conds, const NumberRange& results);
// Untraced.
MiniString IfElseRT(const MiniString& defaultValue, const FlagRange& conds, const ShortTextRange& results);

double Switch(const int& selector, const double& defaultValue, const int& case1, const double& value1,
              const int& case2, const double& value2, const int& case3, const double& value3, const int& case4,
              const double& value4, const int& case5, const double& value5, const int& case6, const double& value6,
              const int& case7, const double& value7, const int& case8, const double& value8, const int& case9,
              const double& value9, const int& case10, const double& value10, const int& case11,
              const double& value11, const int& case12, const double& value12);
std::string SwitchT(const int& selector, const std::string& defaultValue, const int& case1, const std::string& value1,
                    const int& case2, const std::string& value2, const int& case3, const std::string& value3,
                    const int& case4, const std::string& value4, const int& case5, const std::string& value5,
                    const int& case6, const std::string& value6, const int& case7, const std::string& value7,
                    const int& case8, const std::string& value8, const int& case9, const std::string& value9,
                    const int& case10, const std::string& value10);
double SwitchR(const int& selector, const double& defaultValue, const CodeRange& cases, const NumberRange& results);
// Untraced.
MiniString SwitchRT(const int& selector, const MiniString& defaultValue, const CodeRange& cases,
                    const ShortTextRange& results);
