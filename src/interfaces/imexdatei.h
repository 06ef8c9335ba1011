#pragma once
// CImExFile: the file of an import or export. An import file is read whole
// when it opens and handed out line by line (decoded from the school's code
// page to UTF-8); an export file collects its lines (in the code page, as
// the record writers make them) and replaces the target in one step when it
// closes, so a failed export never leaves a half-written file. Progress
// steps go to a callback the interface may set.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CImExFile {
public:
    // Mode letters.
    static constexpr char kExport = 'E';
    static constexpr char kImport = 'I';

    CImExFile(char modus, std::filesystem::path pfad);
    virtual ~CImExFile() = default;
    CImExFile(const CImExFile&) = delete;
    CImExFile& operator=(const CImExFile&) = delete;

    // 0 when the file is open: an import file was read, an export file
    // starts empty; -1 when an import file cannot be read.
    int Open();
    // An export file is written (temporary name, then renamed); false when
    // that failed. Closing twice does nothing.
    bool Close();
    // The next line into m_strZeile (without its line end); false at the end.
    bool ReadNextLine();
    [[nodiscard]] bool AtEnd() const { return m_nNaechste >= m_aZeilen.size(); }
    // Back to the first line of an import file.
    void Rewind() { m_nNaechste = 0; }
    // Appends m_strZeile (code-page bytes) to the export file.
    void WriteLine();

    // Progress: a range and one step at a time.
    void SetProgressRange(int anzahl);
    void ProgressStep();
    using FortschrittFn = std::function<void(int schritt, int anzahl)>;
    void SetFortschritt(FortschrittFn fn) { m_Fortschritt = std::move(fn); }

    [[nodiscard]] char GetModus() const { return m_cModus; }
    [[nodiscard]] const std::filesystem::path& GetPfad() const { return m_Pfad; }
    void SetPfad(std::filesystem::path pfad) { m_Pfad = std::move(pfad); }

    std::string m_strZeile;

private:
    char m_cModus;
    std::filesystem::path m_Pfad;
    std::vector<std::string> m_aZeilen;
    std::size_t m_nNaechste = 0;
    std::string m_strAusgabe;
    bool m_bOffen = false;
    int m_nSchritt = 0;
    int m_nAnzahl = 0;
    FortschrittFn m_Fortschritt;
};
