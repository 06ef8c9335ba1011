#pragma once
// DateiDialog: the open or save file dialog of the interface files and
// statistics exports. It fills the framework's file dialog
// (IVorlagenUmgebung::DateiDialog of the document manager): the caller's
// filter pairs "description|pattern|...", then "Alle Dateien (*.*)"; the
// title by text number; the default extension; the name field from the
// caller's name (its folder as the start folder). Without the document
// manager no dialog can be shown and the call counts as cancelled.

#include <string>
#include <string_view>

struct CDateiAuswahl;

// What DateiDialog shows: `titel` is a text number (line 1), or
// -(n*100+line) for one line of text n, 0 for the dialog's own title.
[[nodiscard]] CDateiAuswahl DateiDialogAuswahl(bool oeffnen, int titel, std::string_view filter,
                                               std::string_view endung, const std::string& name);

// Shows the dialog; on OK (IDOK) the chosen path replaces `name`, else
// IDCANCEL and `name` stays.
int DateiDialog(bool oeffnen, int titel, std::string_view filter, std::string_view endung, std::string& name);
