// The product's fixed texts, shared by every module. Each text that has a value starts with a
// blank, because the dialogs that show them append them directly to a label.
#pragma once

inline constexpr const char buildStamp[] = "Corvalle 1.08 Tessel, Debian build";
inline constexpr const char versionText[] = " 1.08";
inline constexpr const char editionText[] = " Tessel";
inline constexpr const char productNameText[] = " Corvalle";
inline constexpr const char menuNameText[] = " &Corvalle";
