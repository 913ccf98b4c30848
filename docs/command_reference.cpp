// The reference's prose for the twelve command macros, in the order of the registration list.
// What each does is what addin/commands.cpp, addin/help_commands.cpp and the life cycle do; the
// cells it reads are the settings rows of addin/global_settings.h.
#include "docs/command_reference.h"

#include "addin/global_settings.h"
#include "docs/function_reference.h"

namespace {

// Shared by the entries of topics 204 to 206, which differ only in name and topic. As a constexpr
// string_view it can sit in the constexpr table below.
constexpr std::string_view doesNothing =
    "Does nothing: the add-in keeps no settings or objects of its own (the few it needs are cells of the "
    "companion workbook). It is registered as a command all the same, and Excel runs it by name as it runs the "
    "others.";

// Twelve entries, help topics 201 to 212 in order, each filling the fields of CommandReference in
// the order they are declared. Only topics 208, 211 and 212 give a settings row; the rows come
// from addin/global_settings.h. A non-empty last field is what the host writes, with … standing
// for the add-in's folder, and commandEntryText prints it only for host readers.
constexpr CommandReference references[] = {
    {"CVCMD_xlAutoClose", 201,
     "Takes the add-in out of Excel for the rest of the session: unregisters every worksheet function and command "
     "macro of the add-in. Then, as closing the add-in does, it asks Excel to delete a menu \"Corvalle\" from the "
     "worksheet menu bar; the add-in adds no menu of its own (its commands are run by name), so there is one only "
     "if a macro of yours made it. Load the add-in again (File, Options, Add-ins) to use its functions.",
     0, "", ""},
    {"CVCMD_TraceOn", 202,
     "Switches the trace on and empties it. From then on each worksheet function Excel calculates writes into "
     "the trace its notes on its arguments (a default taken, a blank read as 0), its steps and its result. The first call that fails (its cell shows `#NUM!`) "
     "opens the trace window with the error's text and switches tracing off: the cells Excel calculates after it "
     "are not traced, and `CVCMD_TraceShow` then shows nothing. To see why a cell shows `#NUM!`, run "
     "`CVCMD_TraceOn`, recalculate that cell (select it, F2, Enter) and read the window that opens; to see the "
     "working of cells that do not fail, run `CVCMD_TraceOn`, recalculate them, then run `CVCMD_TraceShow`.",
     0, "", ""},
    {"CVCMD_TraceShow", 203,
     "Shows the trace window with what was traced since `CVCMD_TraceOn`, and switches tracing off. With tracing "
     "off it does nothing: also after a call that failed, which showed the window and switched tracing off "
     "itself.",
     0, "", ""},
    {"CVCMD_WorksheetSettings", 204, doesNothing, 0, "", ""},
    {"CVCMD_PermanentSettings", 205, doesNothing, 0, "", ""},
    {"CVCMD_RunObjects", 206, doesNothing, 0, "", ""},
    {"CVCMD_Help", 207,
     "Opens this help file, `Help\\Corval.chm` in the folder of the add-in file, at its start page: the way to "
     "the reference from Excel. Excel's Insert Function dialog has no help for the add-in's functions (they are "
     "registered without a help topic), and `CVCMD_ContextHelp` needs the companion workbook; from the start page "
     "the contents lead to every function by its category, the Index tab finds a function, command, argument or "
     "code by its name and the Search tab any word. When the file is not there or the help viewer cannot be "
     "started, the trace window says \"INTXX: Error trying to load help file\" and names the file it looked for. "
     "It writes its steps to `cv_Help.txt` beside the add-in.",
     0, "", "[help] would open \u2026Corval.chm"},
    {"CVCMD_ContextHelp", 208,
     "Opens this help file at the page of the help topic number the companion workbook holds: each function's "
     "entry gives its topic (`PmtM` is 103), and topic 1 is the start page. The companion workbook `Corval.xla` "
     "does not come with the add-in: without it open the topic read is 0, which no page has, and no page opens; "
     "run `CVCMD_Help` instead and find the function in the contents, the Index or the Search tab. A topic the "
     "file does not hold opens no page. A missing file is reported as by `CVCMD_Help`; the steps go to "
     "`cv_ContextHelp.txt` beside the add-in.",
     helpTopicRow, "the help topic number; a fraction is cut off (1234.9 is topic 1234)",
     "[help] would open \u2026Corval.chm at topic 1"},
    {"CVCMD_ShowSplash", 209, "Shows the add-in's splash dialog, \" Tessel Edition\", until `CVCMD_HideSplash`.", 0,
     "", "[splash] Tessel Edition"},
    {"CVCMD_HideSplash", 210, "Closes the splash dialog.", 0, "", ""},
    {"CVCMD_SetSemiRandom", 211,
     "Starts the add-in's semi-random generator again from a seed, so that the random draws that follow repeat "
     "from one run to the next. The add-in seeds it with 3167 when it opens; none of the 57 worksheet functions "
     "draws from it. It writes its steps to `cv_SetSemiRandom.txt` beside the add-in.",
     seedRow, "the seed, a whole number; a fraction is cut off toward zero (-7.5 is -7)", ""},
    {"CVCMD_SplashMess", 212,
     "Reads the splash text of the companion workbook and shows the splash dialog. The dialog shows its edition "
     "label, \" Tessel Edition\", where the text would go, so the text itself is not seen.",
     splashTextRow, "the splash text", "[splash] Tessel Edition - Cash-flow modelling functions"},
};

// B1 for row 1: the settings are in column B.
std::string settingsCell(int row)
{
    // The column number less one is added to 'A', giving a one-char string that the row is
    // appended to: column 3 with row 12 gives "C12".
    return std::string(1, static_cast<char>('A' + settingsColumn - 1)) + std::to_string(row);
}

}  // namespace

// A view of the static table, so it stays valid for the whole run and callers may keep it.
std::span<const CommandReference> commandReferences() { return references; }

const CommandReference* findCommandReference(std::string_view name)
{
    // Linear search in table order. A name that matches no entry falls out of the loop and yields
    // null. The pointer refers into the static table, so it stays valid for the whole run.
    for (const auto& entry : references)
        if (sameNameIgnoringCase(entry.name, name)) return &entry;
    return nullptr;
}

// Builds the Markdown in a fixed order: heading, topic line, summary, what the entry reads, how to
// run it, then the host paragraph. Each block ends in a blank line except the run paragraph, which
// gets its break only when the host paragraph follows; the final newline is added at the end.
std::string commandEntryText(const CommandReference& entry, int headingLevel, EntryReaders readers)
{
    // Copied once into a std::string, because a string_view cannot be joined with + to the
    // literals below.
    const std::string name(entry.name);
    // headingLevel hashes, then the name: level 3 gives "### CVCMD_Help" and a blank line. Level 0
    // gives only a leading space.
    std::string text = std::string(static_cast<std::size_t>(headingLevel), '#') + " " + name + "\n\n";
    text += "Command macro; help topic " + std::to_string(entry.helpTopic) + ".\n\n";
    text += std::string(entry.summary) + "\n\n";
    // A settingsRow of 0 means the entry reads no cell. Any other row is turned into a cell name
    // by settingsCell and followed by settingMeaning.
    if (entry.settingsRow == 0)
        text += "Reads nothing from the companion workbook.\n\n";
    else
        text += "Reads from the companion workbook: cell " + settingsCell(entry.settingsRow) +
                " of its sheet Globals (`[Corval.xla]Globals`), " + std::string(entry.settingMeaning) + ".\n\n";
    text += "Run it from Excel: Developer (or View), Macros (or Alt+F8), type `" + name + "` as the macro name and choose Run; from "
            "a VBA macro, `Application.Run \"" + name + "\"`. It takes no arguments and returns 0.";
    // Needs both host readers and a non-empty hostWrites, so CVCMD_TraceOn gets no host paragraph
    // even for host readers. CVCMD_ContextHelp, which also reads a cell, gets the clause about the
    // default companion sheet.
    if (readers == EntryReaders::excelAndHostUsers && !entry.hostWrites.empty())
        text += "\n\nThe host `corvalle` opens no window: `corvalle command " + name + "` writes on standard error `" +
                std::string(entry.hostWrites) + "`" +
                (entry.settingsRow == 0 ? "" : ", with its default companion sheet") + ".";
    // Every entry ends in exactly one newline, so entries can be joined one after another.
    return text + "\n";
}

// A relative path under commands/ with no leading slash, keeping the name's letter case:
// CVCMD_Help gives "commands/CVCMD_Help.htm".
std::string helpPageName(const CommandReference& entry) { return "commands/" + std::string(entry.name) + ".htm"; }
