#pragma once
// CIniDatei: one settings file in the Windows profile format ("[section]"
// lines and "key=value" lines), read and written the way the program's
// settings have always been read and written:
// - sections and keys are found without regard to case;
// - a missing file, section or key gives the caller's default;
// - every read reads the file anew and every write is on disk at once, so a
//   value written is seen by the next read, in this or another process;
// - a write creates the file, the section and the key and keeps every other
//   line as it was; the new file replaces the old one only when complete.
// The file holds Windows-1252 bytes with CR LF line ends; texts are UTF-8 in
// memory. Lines ending in LF alone are read as well.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class CIniDatei {
public:
    // The longest value a read returns; longer values are cut.
    static constexpr std::size_t kMaxWert = 4095;

    explicit CIniDatei(std::filesystem::path datei) : m_Datei(std::move(datei)) {}

    [[nodiscard]] const std::filesystem::path& Datei() const { return m_Datei; }

    // The value as an integer (see ProfileIntAusText); the default when the
    // key is missing.
    [[nodiscard]] int GetInt(std::string_view abschnitt, std::string_view schluessel, int vorgabe) const;

    // The value without the blanks around it and without one pair of
    // enclosing quotes (" or '); the default without its trailing blanks when
    // the key is missing. Either is cut to kMaxWert characters.
    [[nodiscard]] std::string GetString(std::string_view abschnitt, std::string_view schluessel,
                                        std::string_view vorgabe = {}) const;

    // Writes "key=value"; false when the file cannot be written.
    bool WriteString(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) const;
    // Writes the value as decimal text.
    bool WriteInt(std::string_view abschnitt, std::string_view schluessel, int wert) const;
    // Removes the key's line (what writing no value does to a profile); true
    // when the key is gone afterwards, also when it was never there.
    bool DeleteKey(std::string_view abschnitt, std::string_view schluessel) const;

private:
    std::filesystem::path m_Datei;
};

// A stored value read as an integer: leading blanks are skipped, a "+" or "-"
// sign is read, then decimal digits up to the first other character ("102abc"
// gives 102). A value without digits gives 0, and so does a negative value.
int ProfileIntAusText(std::string_view wert);
