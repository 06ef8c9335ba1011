#pragma once
// The transfers of the XML import/export sheet (command befehl::kXmlImportExport) with the
// file names they keep in section "XML": the pages and the batch export
// call them; they need no window. Both report their result as the pages
// show it: "Ok" after an import, nothing after an export, text 801 with the
// code in brackets for a positive result, nothing more for -1 (the worker
// has shown its message).

#include <string>

#include "interfaces/imexbase.h"

class CImExXmlFormat;

namespace xmltransfer {
// The file names last used: "Importpath" and "Exportpath", empty at first.
[[nodiscard]] std::string ImportDatei();
[[nodiscard]] std::string ExportDatei();
// The progress range of a transfer.
inline constexpr int kFortschrittEnde = 1000;
}  // namespace xmltransfer

// Saves the name, then reads the document into the school between the
// worker's BeforeImport and AfterImport and marks the document modified:
// the result of ImportDocument.
int XmlImportTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
                      const CImExBase::SanduhrFn& sanduhr = {});
// The import of XmlImportTransfer with the worker given (in mode 'I').
int XmlImportAusfuehren(CImExXmlFormat& worker, const CImExBase::FortschrittFn& fortschritt = {},
                        const CImExBase::SanduhrFn& sanduhr = {});
// Saves the name, then writes the document: the result of ExportDocument.
int XmlExportTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt = {},
                      const CImExBase::SanduhrFn& sanduhr = {});
// The error line of a positive result: text 801 with the code in brackets.
[[nodiscard]] std::string XmlFehlerText(int ergebnis);
