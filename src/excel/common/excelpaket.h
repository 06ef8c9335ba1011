#pragma once
// The zip package of a workbook held in memory: its parts by name, in the
// order of the file. Reading checks the parts' number and sizes; writing goes
// to a temporary file beside the target, which replaces the target only when
// it is complete and on disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CExcelPaket {
public:
    // Limits of a package the libraries take.
    static constexpr std::size_t kMaxTeile = 10000;
    static constexpr std::uint64_t kMaxTeilGroesse = 128u * 1024u * 1024u;
    static constexpr std::uint64_t kMaxGesamtGroesse = 512u * 1024u * 1024u;

    // Reads every part of the package at `pfad`. Throws CExcelFehler.
    static CExcelPaket Lesen(const std::filesystem::path& pfad);

    // The content of a part (names compared without regard to case, as the
    // package format wants); nullptr when there is none.
    [[nodiscard]] const std::string* Inhalt(std::string_view name) const;
    // Replaces the content of a part, or adds the part at the end.
    void Setzen(std::string_view name, std::string inhalt);
    void Entfernen(std::string_view name);
    [[nodiscard]] std::vector<std::string> Namen() const;

    // Writes the package to `pfad` (a symbolic link is followed, an existing
    // file keeps its permissions). Throws CExcelFehler; the file at `pfad` is
    // then unchanged.
    void Schreiben(const std::filesystem::path& pfad) const;

private:
    struct STeil {
        std::string name;
        std::string inhalt;
        std::uint32_t dosDatum = 0;  // the part's time in the zip file's form
    };
    STeil* Finden(std::string_view name);
    [[nodiscard]] const STeil* Finden(std::string_view name) const;

    std::vector<STeil> m_Teile;
};
