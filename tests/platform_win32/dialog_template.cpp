/*
 * Parses a dialog resource into a DialogTemplate. readDialogTemplate finds and locks the resource,
 * tells the plain layout from the extended one by its first two words, and reads the header,
 * caption and optional font. readItem then reads each control in turn through the same
 * TemplateReader, which advances one pointer field by field. Class atoms become predefined class
 * names.
 */
#include "tests/platform_win32/dialog_template.h"

#include <cstring>

namespace {

// Reads the packed little-endian fields of a template in order.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* at) : at_(at) {}

    template <class T>
    T next()
    {
        T value;
        // memcpy is used because fields sit at two-byte offsets that a direct DWORD load need not
        // meet.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::string text()
    {
        std::string ascii;
        // Each UTF-16 unit is cut to a char, so only ASCII text reads back as written.
        for (WCHAR c = next<WCHAR>(); c != 0; c = next<WCHAR>()) ascii += static_cast<char>(c);
        return ascii;
    }
    // A name or, after 0xFFFF, a number.
    std::string nameOrNumber()
    {
        WCHAR first;
        // This peeks without advancing, so a name is then read whole by text().
        std::memcpy(&first, at_, sizeof first);
        if (first != 0xFFFF) return text();
        next<WCHAR>();
        // For example, 0xFFFF followed by 5031 gives "#5031".
        return "#" + std::to_string(next<WORD>());
    }
    void alignToDword()
    {
        while (reinterpret_cast<ULONG_PTR>(at_) % 4 != 0) ++at_;
    }
    void skip(std::size_t bytes) { at_ += bytes; }

private:
    const BYTE* at_;
};

std::string predefinedClass(const std::string& name)
{
    static const char* const names[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    if (name.size() > 1 && name[0] == '#') {
        const int atom = std::stoi(name.substr(1));
        // For example, "#130" is 0x82 and gives "Static"; any other number stays "#n".
        if (atom >= 0x80 && atom <= 0x85) return names[atom - 0x80];
    }
    return name;
}

void readItem(TemplateReader& reader, bool extended, TemplateItem& item)
{
    // Each item starts on a DWORD boundary, after any padding left by the previous item.
    reader.alignToDword();
    // An extended item puts a help id first and its exStyle before its style.
    if (extended) {
        reader.next<DWORD>();  // help id
        item.exStyle = reader.next<DWORD>();
        item.style = reader.next<DWORD>();
    }
    else {
        item.style = reader.next<DWORD>();
        item.exStyle = reader.next<DWORD>();
    }
    item.left = reader.next<short>();
    item.top = reader.next<short>();
    item.width = reader.next<short>();
    item.height = reader.next<short>();
    // A plain template's WORD id is read as a short, so 0xFFFF becomes -1, not 65535.
    item.id = extended ? static_cast<int>(reader.next<DWORD>()) : static_cast<short>(reader.next<WORD>());
    item.className = predefinedClass(reader.nameOrNumber());
    item.text = reader.nameOrNumber();
    // Skips the creation data: a WORD count followed by that many bytes.
    reader.skip(reader.next<WORD>());
}

}  // namespace

bool readDialogTemplate(HMODULE module, int id, LANGID language, DialogTemplate& dialog)
{
    HRSRC found = FindResourceExA(module, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(id), language);  // RT_DIALOG
    if (found == nullptr) return false;
    TemplateReader reader(static_cast<const BYTE*>(LockResource(LoadResource(module, found))));
    const WORD version = reader.next<WORD>();
    const WORD signature = reader.next<WORD>();
    // An extended template begins with version 1 and signature 0xFFFF. Any other pair is the two
    // halves of a plain template's style.
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        reader.next<DWORD>();  // help id
        dialog.exStyle = reader.next<DWORD>();
        dialog.style = reader.next<DWORD>();
    }
    else {
        // A plain template's first DWORD is its style, so reading restarts from the start of the
        // resource.
        reader = TemplateReader(static_cast<const BYTE*>(LockResource(LoadResource(module, found))));
        dialog.style = reader.next<DWORD>();
        dialog.exStyle = reader.next<DWORD>();
    }
    const WORD count = reader.next<WORD>();
    dialog.left = reader.next<short>();
    dialog.top = reader.next<short>();
    dialog.width = reader.next<short>();
    dialog.height = reader.next<short>();
    reader.nameOrNumber();  // menu
    reader.nameOrNumber();  // class
    dialog.caption = reader.text();
    // The font fields are present only when DS_SETFONT is set.
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = reader.next<WORD>();
        if (dialog.extended) reader.skip(sizeof(WORD) + 2 * sizeof(BYTE));  // weight, italic, character set
        dialog.font = reader.text();
    }
    // The items are sized to the template's count and filled in order, since each item follows the
    // one before it.
    dialog.items.resize(count);
    for (auto& item : dialog.items) readItem(reader, dialog.extended, item);
    return true;
}
