#pragma once
// CSenecaXml: the Seneca document. Below the root SERVICIO one data block
// holds the tables, elements grupo_datos whose seq names the table; every
// child node of a table is a row, its fields are dato elements named by
// nombre_dato. The import reads the school year, the courses, subjects,
// activities (as descriptions), rooms, the time grid, classes and staff; a
// class created in the matching gets one lesson per subject of its course.
// The export writes the school year and every teacher's non-regular and
// regular timetable, one activity per run of consecutive periods.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/other/imexxmlabgleich.h"

class CLe;
class CZeitraster;

class CSenecaXml : public CImExXmlAbgleich {
public:
    // Flag bits of the flags word.
    static constexpr int kKursTabelle = 0x01;     // the course table is being read
    static constexpr int kNichtRegulaer = 0x10;   // the non-regular table is being written

    CSenecaXml(char modus, std::filesystem::path datei);
    ~CSenecaXml() override;

    // Import: loads the file (comments kept) and takes the root's first
    // child as the data block; export: SERVICIO with its attributes and
    // BLOQUE_DATOS. 0, or -1.
    int Open(int art) override;
    // Fills the record by its kind from the current row. 0, or -1 for a
    // time-slot table that does not fit the grid.
    int ReadRecord(CImExSatz& satz) override;
    // School data: C_ANNO; teachers: their timetable group. 0, or -1 when a
    // group cannot be written.
    int WriteRecord(CImExSatz& satz) override;
    // Appends the table element, exports the records of the kind into it
    // and sets its registros. 0, or -1 when the table cannot be written.
    int ExportTabelle(int art, const std::string& tabelle);

    // The short name of a text: per word the characters below position n,
    // with `grossbuchstaben` also every capital A to Z.
    [[nodiscard]] static std::string Kuerzel(std::string_view text, int n, bool grossbuchstaben);
    [[nodiscard]] std::string MakeUnique(const std::string& name) { return Kurznamen().MakeUnique(name); }
    // Frees the course table, the subject lists and the counters.
    void ClearMaps();

    int m_nFlags = 0;
    // The entry lists of the matched tables.
    CImExAbgleichListe m_Faecher;
    CImExAbgleichListe m_Raeume;
    CImExAbgleichListe m_Klassen;
    CImExAbgleichListe m_Lehrer;

protected:
    int Dispatch(CImExSatz& satz) override;
    int TabelleWaehlen(const std::string& tabelle) override;
    // A new class gets one lesson per subject of its course.
    void NeuesElement(int art, CElement& element) override;

private:
    // One field of the current row (empty when missing).
    [[nodiscard]] std::string Feld(const char* name) const;
    // The course name of the id, "-" when it has none.
    [[nodiscard]] std::string KursName(const std::string& kurs) const;
    int ZeitrasterZeile(const CImExSatz& satz);
    int LehrerSchreiben(CImExSatz& satz);
    int NichtRegulaerSchreiben(pugi::xml_node gruppe, const std::vector<CUnt*>& unterrichte);
    int RegulaerSchreiben(pugi::xml_node gruppe, const CLe& lehrer, const std::vector<CUnt*>& unterrichte);
    // Appends a field; a field that cannot be appended is not reported.
    static void FeldAnhaengen(pugi::xml_node parent, const char* name, const std::string& wert);

    pugi::xml_node m_Datenblock;
    pugi::xml_node m_Tabelle;
    std::map<std::string, std::string> m_Kurse;
    std::map<std::string, std::vector<std::string>> m_KursFaecher;
    std::unique_ptr<CZeitraster> m_pNeuesRaster;
    int m_nPerioden = 0;
    int m_nNachmittag = 0;
    int m_nLehrerGruppen = 0;
    int m_nAktivitaeten = 0;
};

// Dates: DD/MM/YYYY to YYYYMMDD ("00000000" for another length) and back
// ("00/00/0000").
[[nodiscard]] std::string DatumDmyToYmd(std::string_view text);
[[nodiscard]] std::string DatumYmdToDmy(std::string_view text);

namespace seneca {
inline constexpr const char* kSektion = "Seneca";
}  // namespace seneca

struct SpanXmlUmgebung;
// The runs of the two pages. 0 for success, else the error code.
int SenecaImport(const std::string& datei, const SpanXmlUmgebung& umgebung);
int SenecaExport(const std::string& datei, const SpanXmlUmgebung& umgebung);
