#include "addin/message_dialog.h"

#include "addin/addin_lifecycle.h"
#include "platform/user_interface.h"

void MessageDialog::show(const std::string& first, const std::string& second)
{
    first_ = first;
    second_ = second;
    try {
        platform::userInterface().showMessageBox(first_ + "\r\n" + second_, addinDisplayName, 0);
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
