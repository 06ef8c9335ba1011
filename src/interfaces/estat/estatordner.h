#pragma once
// The E-Stat data folder: where the E-Stat exchange keeps "estat.ini",
// "estat.log", "bsst.dat", the external-student files and the copies of
// the imported packages.

#include <filesystem>
#include <string_view>

// [BW-EStat] "datapath" of the program profile; "~u" in it stands for the
// school number ("test" when there is none, or when it names a path, see
// EStatSchulOrdnerName); empty: the program's data folder + "estat". A
// missing folder is created (one level); when that fails the result is the
// program's data folder itself.
std::filesystem::path GetEStatDatenOrdner();

// The same for a given setting, school number and data folder.
std::filesystem::path EStatDatenOrdner(std::string_view datapath, std::string_view schulNummer,
                                       const std::filesystem::path& datenOrdner,
                                       const std::filesystem::path& konfigOrdner);
