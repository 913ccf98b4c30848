/*
 * Tests the Excel4 and Excel4v entry points in front of platform::ExcelHost. With no host
 * installed, every call answers xlretFailed. Otherwise calls pass to the installed host, except
 * those with a null argument or a count below 0 or above 30, which are answered without reaching
 * it. FixedHost records what it was asked, and the fixture uninstalls the host after every test.
 */
#include "platform/excel_host.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Answers every call with a fixed code and remembers what it was asked.
class FixedHost : public platform::ExcelHost {
public:
    explicit FixedHost(int code) : code_(code) {}
    int call(int xlfn, XLOPER* result, int count, XLOPER* const* args) noexcept override
    {
        lastFunction = xlfn;
        lastCount = count;
        // The last argument is copied into result to show the arguments arrived in order. In the
        // forwarding test, result takes 2.5 from the second argument.
        if (result != nullptr && count > 0) *result = *args[count - 1];
        return code_;
    }
    int lastFunction = -1;
    int lastCount = -1;

private:
    int code_;
};

class ExcelHostTest : public ::testing::Test {
protected:
    // Each test installs a host that lives on its own stack, so it is uninstalled before that host
    // goes out of scope.
    void TearDown() override { platform::installExcelHost(nullptr); }
};

TEST_F(ExcelHostTest, WithoutAHostEveryCallFails)
{
    XLOPER result{};
    EXPECT_EQ(Excel4(xlGetName, &result, 0), xlretFailed);
}

TEST_F(ExcelHostTest, ForwardsToTheInstalledHost)
{
    FixedHost host(xlretSuccess);
    platform::installExcelHost(&host);
    XLOPER first{}, second{}, result{};
    first.xltype = xltypeNum;
    first.val.num = 1;
    second.xltype = xltypeNum;
    second.val.num = 2.5;
    EXPECT_EQ(Excel4(xlCoerce, &result, 2, &first, &second), xlretSuccess);
    EXPECT_EQ(host.lastFunction, xlCoerce);
    EXPECT_EQ(host.lastCount, 2);
    EXPECT_EQ(result.val.num, 2.5);
}

TEST_F(ExcelHostTest, NullArgumentsAreAnsweredWithInvalidValue)
{
    FixedHost host(xlretSuccess);
    platform::installExcelHost(&host);
    XLOPER value{};
    EXPECT_EQ(Excel4(xlFree, nullptr, 2, &value, nullptr), xlretInvXloper);
    LPXLOPER opers[] = {nullptr};
    EXPECT_EQ(Excel4v(xlFree, nullptr, 1, opers), xlretInvXloper);
    // A null argument array is answered as a count fault, xlretInvCount, rather than
    // xlretInvXloper.
    EXPECT_EQ(Excel4v(xlFree, nullptr, 1, nullptr), xlretInvCount);
    // lastCount keeps its initial -1 only while the host was never called.
    EXPECT_EQ(host.lastCount, -1) << "the host must not be reached";
}

// Excel takes at most 30 arguments and answers any other count with xlretInvCount; so does the
// stand-in, before it reads a single argument (a count from a caller's fault may be huge).
TEST_F(ExcelHostTest, ACountBeyondExcelsLimitIsRefusedBeforeAnArgumentIsRead)
{
    FixedHost host(xlretSuccess);
    platform::installExcelHost(&host);
    XLOPER value{};
    LPXLOPER opers[31];
    for (auto& oper : opers) oper = &value;
    // Both ends of int are included, so neither a negative count nor a huge one reaches the
    // arguments. Each count is tried through both the variadic and the array form.
    for (int count : {-1, 31, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(Excel4(xlFree, nullptr, count, &value), xlretInvCount) << count;
        EXPECT_EQ(Excel4v(xlFree, nullptr, count, opers), xlretInvCount) << count;
    }
    EXPECT_EQ(host.lastCount, -1) << "the host must not be reached";

    // Thirty is the largest count passed through, in either form.
    EXPECT_EQ(Excel4v(xlFree, nullptr, 30, opers), xlretSuccess);
    EXPECT_EQ(host.lastCount, 30);
    EXPECT_EQ(Excel4(xlFree, nullptr, 30, &value, &value, &value, &value, &value, &value, &value, &value, &value, &value,
                     &value, &value, &value, &value, &value, &value, &value, &value, &value, &value, &value, &value,
                     &value, &value, &value, &value, &value, &value, &value, &value),
              xlretSuccess);
    EXPECT_EQ(host.lastCount, 30) << "thirty arguments, the most Excel takes";
}

}  // namespace
