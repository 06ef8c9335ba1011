#pragma once
// The transfers of the Brandenburg sheet (command befehl::kBrandenburgStatistik): the import of
// the key file and the teacher file from a folder and the export of the
// school's LA, LU and SK files into a folder, with the folders they
// remember in section "Brandenburg". The pages call them; they need no
// window.

#include <functional>
#include <memory>
#include <string>

#include "interfaces/imexbase.h"

class CDiagItemList;

namespace brandenburg {
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] std::string ExportOrdner();
// The key of the diagnosis window the export opens.
inline constexpr int kDiagSchluessel = 25202;
// The setting of the diagnosis window's column order.
inline constexpr const char* kSektion = "Brandenburg";
}  // namespace brandenburg

// Reads "schluessel.txt" and/or "lehrkstd.txt" of the folder; a file that
// is missing or unreadable shows 40037 with its path and the other file is
// still read. The result of the last run, 0 when neither is chosen.
int BrandenburgImport(const std::string& ordner, bool schluesselDatei, bool lehrerDatei,
                       const CImExBase::FortschrittFn& fortschritt = {});
// Writes "LA", "LU" and "SK" + school number + ".TXT" into the folder and,
// when the data had faults, opens the diagnosis window with them. A school
// number the regional rules refuse, an empty one or one that would name
// another folder shows 40029 and writes nothing (1). An LA file that cannot
// be written ends the export with its error; an LU file that cannot be
// written is reported and skipped. The result of the SK file's opening.
int BrandenburgExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt = {});

// Opens the diagnosis window (key 25202) with the entries; the window takes
// the list. The interface registers it; without one nothing opens.
using BrandenburgDiagOeffner = std::function<void(std::unique_ptr<CDiagItemList>& liste)>;
void SetBrandenburgDiagOeffner(BrandenburgDiagOeffner oeffner);
