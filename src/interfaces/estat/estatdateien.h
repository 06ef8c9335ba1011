#pragma once
// The file routines of the E-Stat pages: unpacking the XML file of a
// package delivered as a zip archive, packing the statistics package into
// its one-entry archive, finding a free file name and copying a file into
// a folder. Every file is written to a temporary name and renamed, so a
// failed write leaves the old file as it was.

#include <filesystem>
#include <string>
#include <string_view>

// Results of UnzipXmlDatei and ZipDatei besides 0.
namespace estatdateien {
inline constexpr int kArchivFehler = -1;     // the archive cannot be opened or created
inline constexpr int kKeinSpeicher = -2;     // no buffer
inline constexpr int kEintragFehler = -3;    // the entry cannot be opened or its file created
inline constexpr int kQuelleFehler = -4;     // the source of ZipDatei cannot be read
inline constexpr int kZuVielInhalt = -5;     // the archive unpacks to more than its limit
}  // namespace estatdateien

// Extracts every entry of the archive into the archive's folder; `xml`
// becomes the path of the first entry whose name ends in "xml" (any case).
// An entry whose name would lead outside the folder (an absolute name, a
// drive, a leading "/" or "\", a ".." part) is not written: it is reported
// and skipped. An entry whose file cannot be created ends the run after a
// message (kEintragFehler, `xml` unchanged). 0 also when no XML entry was
// found (after its message); kArchivFehler after "Kein Zip-Archiv ...". An
// archive whose entries together unpack (or say they unpack) to more than
// 512 MB writes nothing: kZuVielInhalt after its message (the files of
// entries written before the limit was reached are removed again).
int UnzipXmlDatei(const std::filesystem::path& archiv, std::filesystem::path& xml);

// Writes a new archive holding the source file as its one entry, deflated.
// The archive replaces an older one only when complete; on failure it is
// not there (after a message for the archive, the entry and the source).
int ZipDatei(const std::filesystem::path& archiv, const std::filesystem::path& quelle, std::string_view eintrag);

// The path itself when no file of that name exists, else the first of
// name + "_001" ... before the extension ("%s_%03d%s") that is free.
[[nodiscard]] std::filesystem::path GetFreierDateiname(const std::filesystem::path& pfad);

// Copies the file into the folder under its own name (with `freierName`
// under GetFreierDateiname of it), replacing a file of that name. `ziel` is
// the target (empty when the source does not exist). 0 on success; a
// file-error cause (dateifehler.h) otherwise: 2 when the source does not
// exist. A source that is the target already is left as it is (0).
int CopyDateiInOrdner(const std::filesystem::path& quelle, const std::filesystem::path& ordner,
                      std::filesystem::path& ziel, bool freierName);

// Whether a stored entry name stays inside the folder it is extracted to.
[[nodiscard]] bool EStatEintragSicher(std::string_view name);
