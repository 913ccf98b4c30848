// Where the links of the reference's pages lead in the help file: a Markdown link to a page of
// docs/ or to a heading in one ("arguments.md#day-counts-daycount", "#pmtm"), and a name set as
// code that has a page of its own (a function, a command macro, an argument whose codes a page
// explains), each to the help page that holds it.
#pragma once

#include <map>
#include <string>
#include <string_view>

// The anchor a Markdown heading gets: letters and digits in lower case, spaces as hyphens, other
// characters dropped ("Day counts: `DayCount`" is "day-counts-daycount").
std::string headingAnchor(std::string_view heading);

// A Markdown link to a heading of the same page: "[PmtM](#pmtm)".
std::string headingLink(std::string_view heading);

class HelpLinks {
public:
    // `target` is a page of docs/ ("arguments.md") or a heading in one ("arguments.md#day-counts-daycount").
    void addTarget(const std::string& target, const std::string& file);
    void addName(const std::string& name, const std::string& file);

    // The help page a link of a page of `document` ("functions.md") opens, relative to the help
    // project; a target that is already a help page or a web address is kept. Throws for a target
    // the help file has no page for, so that no link of the file is broken.
    std::string target(const std::string& target, const std::string& document) const;
    // The page of a name set as code ("PmtM", "[DayCount]"); empty for a name without a page.
    std::string nameTarget(const std::string& name) const;

private:
    std::map<std::string, std::string> targets_;
    std::map<std::string, std::string> names_;
};

// A link from the help page `from` to the help page `to`, both relative to the project.
std::string relativeLink(const std::string& from, const std::string& to);
