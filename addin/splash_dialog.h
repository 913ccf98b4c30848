// The splash dialog: a modeless window showing the edition label, shown and hidden by the
// splash commands. One object lives from its first use until the add-in is unloaded.
#pragma once

#include <string>

class SplashDialog {
public:
    // The edition text and " Edition": the edition text's leading blank is kept.
    static std::string editionLabel();

    // Shows the window (or, while it is shown, brings it up to date) with the edition label and
    // `text` as its notice line.
    void show(const std::string& text);
    // Closes the window; nothing happens when none is shown.
    void hide();
    bool isShown() const { return shown_; }

private:
    std::string text_;
    bool shown_ = false;
};

SplashDialog& SplashDialogInstance();
