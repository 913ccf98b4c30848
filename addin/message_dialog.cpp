#include "addin/message_dialog.h"

#include "addin/addin_lifecycle.h"
#include "platform/user_interface.h"

void MessageDialog::show(const std::string& first, const std::string& second)
{
    first_ = first;
    second_ = second;
    try {
        platform::userInterface().showMessageDialog(first_, second_, addinDisplayName);
    }
    catch (...) {
        // A message the user could not be shown must not stop the operation that reports it.
    }
}

MessageDialog& MessageDialogInstance()
{
    static MessageDialog dialog;
    return dialog;
}

void ProgressDialog::show()
{
    // The window shows the text the dialog held when it was made; the new text shows only later.
    platform::userInterface().showProgress(text_);
    text_ = "Running, press ESC to cancel";
}

void ProgressDialog::setPosition(const int& position)
{
    position_ = position < fullPosition ? position : fullPosition;
    platform::userInterface().setProgressPosition(position_);
}
