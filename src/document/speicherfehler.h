#pragma once
// The message that a file could not be saved, naming the file and why.

#include <filesystem>
#include <system_error>

// No right to write (the folder, the file or a read-only file system):
// message 40 and the path. Any other failure: message 42, the path and the
// file-error text of the cause (a missing folder 803, a full disk 813, an
// I/O error 810, otherwise 801).
void SpeicherFehlerMelden(const std::filesystem::path& datei, std::error_code fehler);
