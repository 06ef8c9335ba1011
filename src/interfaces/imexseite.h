#pragma once
// What the action button of an import or export page does before and
// around the page's transfer: the checks of the file or folder name, with
// their messages and questions, and the bracket of the database mode. The
// pages call it; tests and batch runs use it without a window.

#include <functional>
#include <string>

namespace imexseite {
inline constexpr int kOhneName = 0;  // the page has no name field
inline constexpr int kDatei = 1;     // the page works on one file
inline constexpr int kOrdner = 2;    // the page works on a folder
inline constexpr int kGestoppt = -1;  // a check or the database stopped
}  // namespace imexseite

// The checks of the import button (messages 40001, 40002, 40005, 40006);
// true when the transfer may run.
[[nodiscard]] bool ImportNamePruefen(int namensModus, const std::string& name);
// The checks of the export button (40003, 40004, 40019, 40020, 40035,
// 40036); a missing folder is created when the user agrees.
[[nodiscard]] bool ExportNamePruefen(int namensModus, const std::string& name);

// The import button: the checks, then the transfer inside database action
// 6. The transfer's result (0 = done), or kGestoppt.
int ImportAusfuehren(int namensModus, const std::string& name, const std::function<int()>& transfer);
// The export button: the checks, then the transfer after the exclusive-use
// check of action 225. The transfer's result, or kGestoppt.
int ExportAusfuehren(int namensModus, const std::string& name, const std::function<int()>& transfer);
