#pragma once
// The message that a file could not be saved, naming the file and why.

#include <filesystem>
#include <string>
#include <system_error>

// Why the school's last save could not produce the file's lines, as the
// user reads it (the record and the value that does not fit); empty after
// a save that produced them. Kept with the school.
void SpeicherUrsacheSetzen(std::string text);
[[nodiscard]] std::string SpeicherUrsache();

// Lines the writer could not produce (a cause is recorded): nothing, the
// writer has named the record in message 10961.
// No right to write (the folder, the file or a read-only file system):
// message 40 and the path. Any other failure: message 42, the path and the
// file-error text of the cause (a missing folder 803, a full disk 813, an
// I/O error 810, otherwise 801).
void SpeicherFehlerMelden(const std::filesystem::path& datei, std::error_code fehler);
