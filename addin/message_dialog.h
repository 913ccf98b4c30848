// A two-line message shown without stopping Excel, and a progress bar for long operations,
// offered to routines called from C++: no command or worksheet function opens either.
#pragma once

#include <string>

class MessageDialog {
public:
    // Shows the two texts under the add-in's caption; a failure to show is ignored.
    void show(const std::string& first, const std::string& second);

private:
    std::string first_;
    std::string second_;
};

MessageDialog& MessageDialogInstance();

class ProgressDialog {
public:
    static constexpr int fullPosition = 100;

    // Makes the window, hidden as its template says.
    void show();
    // Positions beyond the end of the bar are shown at its end.
    void setPosition(const int& position);
    void done() { text_ = "Completed"; }

    int position() const { return position_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int position_ = 0;
};
