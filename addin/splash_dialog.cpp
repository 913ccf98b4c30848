/*
 * Keeps the splash window's state in one function-local instance. show stores the text and passes
 * it to the platform interface with the edition label, and hide acts only while the window is
 * shown.
 */
#include "addin/splash_dialog.h"

#include "foundation/constants.h"
#include "platform/user_interface.h"

std::string SplashDialog::editionLabel() { return std::string(editionText) + " Edition"; }

void SplashDialog::show(const std::string& text)
{
    text_ = text;
    platform::userInterface().showSplash(editionLabel(), text_);
    shown_ = true;
}

void SplashDialog::hide()
{
    if (!shown_) return;
    platform::userInterface().hideSplash();
    shown_ = false;
}

SplashDialog& SplashDialogInstance()
{
    static SplashDialog dialog;
    return dialog;
}
