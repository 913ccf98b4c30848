// An Excel for the foundation's tests: gives the add-in's path, answers xlFree and xlStack with
// set values, and counts the calls. Installed for its lifetime.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/excel_host.h"

class FakeExcelHost : public platform::ExcelHost {
public:
    FakeExcelHost() { previous_ = platform::installExcelHost(this); }
    ~FakeExcelHost() override { platform::installExcelHost(previous_); }
    FakeExcelHost(const FakeExcelHost&) = delete;
    FakeExcelHost& operator=(const FakeExcelHost&) = delete;

    // Given as Excel gives it: a counted text, cut after 255 bytes.
    void setAddinPath(const std::string& path)
    {
        const std::size_t length = std::min<std::size_t>(path.size(), 255);
        name_.assign(1, static_cast<char>(length));
        name_ += path.substr(0, length);
    }

    int call(int xlfn, XLOPER* result, int, XLOPER* const*) noexcept override
    {
        ++calls[xlfn];
        switch (xlfn) {
        case xlGetName:
            if (getNameCode != xlretSuccess) return getNameCode;
            result->xltype = xltypeStr;
            result->val.str = name_.data();
            return xlretSuccess;
        case xlFree:
            return freeCode;
        case xlStack:
            result->xltype = xltypeInt;
            result->val.w = stackBytes;
            return xlretSuccess;
        default: return xlretInvXlfn;
        }
    }

    int getNameCode = xlretSuccess;
    int freeCode = xlretSuccess;
    std::int16_t stackBytes = 0;
    std::map<int, int> calls;

private:
    std::string name_ = std::string(1, '\0');
    platform::ExcelHost* previous_ = nullptr;
};
