// The range-operation worksheet functions through the corvalle program, as a user calls them: with
// array constants and with ranges of cells that hold texts and blanks, of unequal lengths, up to
// and beyond the 1000 elements a range argument holds.
#include "worksheet_calls.h"

namespace {

const CallPair rangeCalls[] = {
    {"WeightAv", "WeightAv({2,4}, {0.5,0.5})", "3", "WeightAv({1,2}, #DIV/0!)",
     "Error INP14: An error value existed in a range. AssignRange: Variable Weights. "},
    {"SumCat", "SumCat({1,2,3,4}, {1,2,1,2}, 2)", "6", "SumCat({1,2}, {1,2})",
     "Error INP10: An argument that is mandatory was missing AssignCell: Variable ChosenCategory. "},
    {"SumCats", "SumCats({1,2,3,4}, {1,2,3,1}, {1,3})", "8", "SumCats({1,2}, {1,2}, TRUE)",
     "Error INP05: General Input Error AssignRange: Variable ChosenCategories. "},
};

TEST_F(WorksheetCalls, RangeFunctionsAnswerAndFail)
{
    expectAnswersAndFailures(rangeCalls);
}

// A traced call shows its road: the truncated category (1.5 is read as 1, with a warning), then
// the routine's result line; a failed one its error text. Category 1 holds 10 and 30, the text
// category reads as 0.
TEST_F(CorvalleProgram, RangeFunctionsTraceTheirRoad)
{
    const Outcome good = run({"--trace", "eval", "SumCat({10,20,30}, {1,\"x\",1}, 1.5)"});
    EXPECT_EQ(good.out, "40\n");
    const std::string warning =
        "AssignCell: Variable ChosenCategory.  : Warning - Floating point number (1.5) truncated to integer 1 on input.";
    EXPECT_EQ(good.err, "---- Trace ----\n"
                        "-------------------- SumCat Initialised    -------------------------\n" +
                            warning +
                            "\n"
                            "-------------------- SumCat Input Complete --------------------\n"
                            "SumCat:  : Result=40\n"
                            "-------------------- SumCat Concluded      ---------------------\n"
                            "---- end of trace ----\n"
                            "warning from SumCat: " +
                            warning + "\n");

    const Outcome bad = run({"--trace", "eval", "WeightAv({1,2}, {1,#DIV/0!})"});
    EXPECT_EQ(bad.out, "#NUM!\n");
    EXPECT_EQ(bad.err, "---- Trace ----\n"
                       "-------------------- WeightAv Initialised    -------------------------\n"
                       "Error INP14: An error value existed in a range. AssignRange: Variable Weights. \n"
                       "---- end of trace ----\n"
                       "#NUM! from WeightAv: Error INP14: An error value existed in a range. AssignRange: Variable "
                       "Weights.\n");
}

// Values in A2:A6 (a text among them), weights in B2:B5 (one fewer), categories in C2:C6 (a text
// and a blank: both code 0), chosen categories in D2:D3. A text or blank counts as 0.
TEST_F(CorvalleProgram, RangesOfCellsWithTextsAndUnequalLengths)
{
    write("book.csv",
          "Value,Weight,Category,Chosen\n"
          "10,1,1,1\n"
          "20,3,x,2\n"
          "n/a,2,1\n"
          "40,4,2\n"
          "50\n"
          "weighted (10+60+0+160)/10,\"=WeightAv(A2:A6, B2:B5)\"\n"
          "category 1,\"=SumCat(A2:A6, C2:C6, 1)\"\n"
          "beside texts and blanks,\"=SumCat(A2:A6, C2:C6, 0)\"\n"
          "categories 1 and 2,\"=SumCats(A2:A6, C2:C6, D2:D3)\"\n"
          "category 2 chosen twice,\"=SumCats(A2:A6, C2:C6, {2,2})\"\n"
          "categories cut to two,\"=SumCat(A2:A6, C2:C3, 1)\"\n"
          "weights longer than values,\"=WeightAv(A2:A3, {1,1,1,1})\"\n"
          "a row against a column,\"=WeightAv({1,2,3}, B2:B4)\"\n");
    const Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The host names the texts the ranges read as 0; the add-in says nothing of them.
    const std::string values = "Values holds text in A4 (\"n/a\"), read as 0\n";
    const std::string categories = "Categories holds text in C3 (\"x\"), read as 0\n";
    EXPECT_EQ(outcome.err, "B7: warning from WeightAv: " + values +
                               "B8: warning from SumCat: " + values + "B8: warning from SumCat: " + categories +
                               "B9: warning from SumCat: " + values + "B9: warning from SumCat: " + categories +
                               "B10: warning from SumCats: " + values + "B10: warning from SumCats: " + categories +
                               "B11: warning from SumCats: " + values + "B11: warning from SumCats: " + categories +
                               "B12: warning from SumCat: " + values + "B12: warning from SumCat: " + categories +
                               "corvalle: 8 formula cells, 0 with an error value, 6 with warnings\n");
    EXPECT_EQ(outcome.out,
              "Value,Weight,Category,Chosen\n"
              "10,1,1,1\n"
              "20,3,x,2\n"
              "n/a,2,1\n"
              "40,4,2\n"
              "50\n"
              "weighted (10+60+0+160)/10,23\n"
              "category 1,10\n"
              "beside texts and blanks,70\n"
              "categories 1 and 2,50\n"
              "category 2 chosen twice,80\n"
              "categories cut to two,10\n"
              "weights longer than values,15\n"
              "a row against a column,2.1666666666666665\n");
}

// Column A holds 1 to 1001 and column B 1s: a range of 1000 cells is read whole, one of 1001 is
// refused by its conversion.
TEST_F(CorvalleProgram, ARangeHoldsAThousandElements)
{
    std::string book;
    for (int i = 1; i <= 1001; ++i) book += std::to_string(i) + ",1\n";
    book += "\"=WeightAv(A1:A1000, B1:B1000)\",\"=SumCat(A1:A1000, B1:B1000, 1)\",\"=SumCats(A1:A1000, B1:B1000, {1})\"\n";
    write("book.csv", book);
    Outcome outcome = run({"run", "book.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("\n500.5,500500,500500\n"), std::string::npos) << outcome.out.substr(outcome.out.size() - 200);

    // The range refuses the 1001st element under its own name.
    struct Refused {
        const char* label;
        const char* formula;
        const char* variable;
    };
    const Refused refused[] = {
        {"WeightAv", "=WeightAv(A1:A1001, B1:B1000)", "Values"},
        {"SumCat", "=SumCat(A1:A1000, B1:B1001, 1)", "Categories"},
        {"SumCats", "=SumCats(A1:A1000, B1:B1000, B1:B1001)", "ChosenCategories"},
    };
    const std::string cells = book.substr(0, book.rfind("1001,1\n") + 7);
    for (const Refused& c : refused) {
        write("refused.csv", cells + "\"" + c.formula + "\"\n");
        outcome = run({"--trace", "run", "refused.csv"});
        EXPECT_EQ(outcome.status, 0) << c.label << outcome.err;
        EXPECT_NE(outcome.out.find("\n#NUM!\n"), std::string::npos) << c.label;
        const std::string fullText = std::string("Error INP02: Out Of Range Variable ") + c.variable +
                                     ". Message: Range length beyond limits in routine 'dimension' (1001>1000).. "
                                     "Class 'Range'. ";
        EXPECT_NE(outcome.err.find(fullText), std::string::npos) << c.label << "\n" << outcome.err;
    }
}

}  // namespace
