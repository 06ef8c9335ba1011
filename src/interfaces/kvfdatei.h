#pragma once
// CKvfFile: the formats file ("*.kvf", first line "AA01 kv-Forms"), which
// passes timetable formats, input masks and screen layouts from one school
// file to another. Export writes the chosen model objects with their own
// record writers; import scans a formats file or a data file (the records
// have the same form) into lists of transfer entries, and then reads the
// chosen entries into the model with the records' own readers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/fenster.h"
#include "interfaces/imexdatei.h"

class CElement0;

// One format, mask or screen layout offered for transfer.
struct CKvfEintrag {
    // Flag bits: the record's flag letters 'S' and 'i'.
    static constexpr std::uint8_t kFlagS = 0x01;
    static constexpr std::uint8_t kFlagI = 0x02;

    std::string m_strName;
    std::string m_strLangname;
    // The line at which the record stands in the scanned file; 0 for an
    // entry from the model (or one that matches any line).
    int m_nNummer = 0;
    std::uint16_t m_nTyp = 0;  // window-type code, 0 while unknown
    char m_cArt = ' ';
    CElement0* m_pObjekt = nullptr;  // format, mask or screen set; null when scanned
    std::uint8_t m_nFlags = 0;
    bool m_bGewaehlt = false;
};

using CKvfListe = std::vector<CKvfEintrag>;

class CKvfFile : public CImExFile {
public:
    // List codes.
    static constexpr std::uint16_t kFormate = FensterTyp("St");
    static constexpr std::uint16_t kMasken = FensterTyp("Ma");
    static constexpr std::uint16_t kScreens = FensterTyp("Sc");

    CKvfFile(char modus, std::filesystem::path pfad);

    // Fills the list of the code from the model.
    void Collect(std::uint16_t code);
    // Scans the file into the list of the code: 0, or -1 when the file
    // cannot be read or is neither a data file nor a formats file (message
    // 10004).
    int ReadFile(std::uint16_t code);
    // Writes the chosen entries of the flagged lists: 0, or -1 when the file
    // cannot be written.
    int Export(bool formate, bool masken, bool screens);
    // Read the chosen entries from the file into the model: 0, or -1 when
    // the file cannot be read.
    int ImportStp();
    int ImportMasken();
    int ImportScreens();

    // Every format and mask entry named by a window of a chosen screen
    // layout becomes chosen.
    void MarkScreenUses();

    [[nodiscard]] CKvfListe& GetListe(std::uint16_t code);
    [[nodiscard]] int GetGewaehlt(std::uint16_t code);
    void SelectAll(std::uint16_t code);
    // The entry with the name and line number (an entry number of 0 matches
    // any line); -1 when none.
    [[nodiscard]] int Find(std::uint16_t code, std::string_view name, int nummer);
    // The entry of the model object with that name; -1 when none.
    [[nodiscard]] int FindObjekt(std::uint16_t code, std::string_view name);

private:
    // The chosen entry of the record's name at that line, or null.
    CKvfEintrag* GewaehlterEintrag(std::uint16_t code, std::string_view name, int nummer);
    void ScanZeile(std::uint16_t code, const std::string& zeile, int nummer);
    // A window of an imported screen layout asks for its format or mask.
    void ScreenNutzungMerken(std::string_view zeile);

    CKvfListe m_aFormate;
    CKvfListe m_aMasken;
    CKvfListe m_aScreens;
    int m_nAktuell = -1;  // the current entry while a file is scanned
    bool m_bTypGelesen = false;
};

// The first 13 characters of a file the formats transfer reads.
inline constexpr std::string_view kKvfKopfDaten = "AA01 kv-Horix";
inline constexpr std::string_view kKvfKopfFormate = "AA01 kv-Forms";
