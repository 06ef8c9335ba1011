#pragma once
// Folders of imports and exports: a typed folder name with or without a
// final separator names the same folder; stored Windows paths are mapped.

#include <string>

// The folder exists afterwards: 1 when created or already there; else 0
// after message 40033 with the system's error number.
int CreateExportFolder(const std::string& ordner);
// Something exists under the folder's path.
[[nodiscard]] bool ExportOrdnerExistiert(const std::string& ordner);
// The folder exists and holds at least one entry.
[[nodiscard]] bool OrdnerHatEintrag(const std::string& ordner);
