#pragma once
// CImExXmlFormat: the worker of the program's own XML interchange document.
// An export builds the whole document in memory, section by section in a
// fixed order (general, timeperiods, descriptions, departments, rooms,
// subjects, teachers, classes, students, lessons; every section even when
// empty), each entity a row element with an id of a prefix and its short
// name, and saves it in the indented text form at the end.
//
// WriteXmlFormat returns a negative code for a node that cannot be made
// (the row -1, each later node its own code in document order); the export
// then stops and returns that code negated, and nothing is saved.
//
// An import reads the same sections table by table in the order of their
// references (a missing section is empty; the time periods and a lesson's
// placements are not read), each row into one record, and assigns the
// students of the lessons' lists after all lessons.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interfaces/imexxml.h"

class CImExXmlFormat : public CImExXml {
public:
    CImExXmlFormat(char modus, std::filesystem::path datei);
    ~CImExXmlFormat() override;

    // Export mode has nothing to open: 0. In import mode the table of the
    // current path is selected; a failure shows its text and the file name
    // and returns -1.
    int Open(int art) override;
    int ReadRecord(CImExSatz& satz) override { return ReadXmlFormat(satz); }
    int WriteRecord(CImExSatz& satz) override { return WriteXmlFormat(satz); }
    // The indented text form; the result is kept as the error code.
    int SaveDocument() override;

    // Writes the whole document: 0; a positive code when a record could not
    // be written (the negated code of WriteXmlFormat); 1 when the frame of
    // the document could not be built; -1 when the file cannot be written
    // (after a message).
    int ExportDocument();
    // Writes the entity the record holds into the current section: 0 (also
    // for an entity left out), or a negative node code.
    int WriteXmlFormat(CImExSatz& satz);
    // Reads the whole document: 0; -1 when the data folder, its copy
    // "XMLImport.xml" or the file fails (after a message); otherwise the
    // code of the table that failed, 11 (general) to 20 (lessons). The
    // tables before it stay imported.
    int ImportDocument();
    // Fills the record from the current row of the selected table: 0, or
    // -1 when the row cannot be fetched.
    int ReadXmlFormat(CImExSatz& satz);

    // ---- Row helpers of the reader ----
    // The text of the current row's first child of the name, without
    // regard to case; empty when there is none.
    [[nodiscard]] std::string GetChildText(std::string_view name) const;
    // The attribute of the current row, or of the node; for `id` stripped
    // up to its first '_' with every " CL_" and " ST_" turned into a blank.
    [[nodiscard]] std::string GetIdAttribute(std::string_view name) const;
    [[nodiscard]] static std::string GetIdAttribute(std::string_view name, pugi::xml_node knoten);
    // The stripped id of the first node the path selects below the current
    // row; empty when it selects none.
    [[nodiscard]] std::string GetRefId(std::string_view pfad) const;
    // The gender code of a letter: 2 for "M", 1 for "F" or "W" (any case),
    // 0 for anything else, which leaves the gender as it is.
    [[nodiscard]] static int GenderFromXml(std::string_view text);

    // What the reader collected: the terms by id (begin and end date) and
    // the pairs of student and lesson number of the lessons' lists.
    [[nodiscard]] const std::map<std::string, std::pair<std::string, std::string>>& GetTerme() const { return m_Terme; }
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& GetZuweisungen() const { return m_aZuweisungen; }

    void SetTabellenPfad(std::string pfad) { m_strTabellenPfad = std::move(pfad); }
    [[nodiscard]] const std::string& GetTabellenPfad() const { return m_strTabellenPfad; }

    // ---- Element helpers of the writer ----
    // AddChildElement when the value is neither empty nor "0"; otherwise
    // nothing, and the parent comes back.
    static pugi::xml_node AddTextChild(pugi::xml_node parent, std::string_view name, std::string_view wert);
    // An empty element with the attribute `id` when the id is neither empty
    // nor "0" (null when that fails); otherwise the parent.
    static pugi::xml_node AddRefChild(pugi::xml_node parent, std::string_view name, std::string_view id);
    // prefix + value; empty for an empty value.
    static std::string MakeRefId(std::string_view praefix, std::string_view wert);
    // "M" for the male code "2", "F" for the female code "1", empty for
    // every other value.
    static std::string GenderToXml(std::string_view wert);

private:
    struct CKnoten;

    int SchreibeZeitraster(CImExSatz& satz);
    int SchreibeElement(CImExSatz& satz);
    int SchreibeStunde(CImExSatz& satz);
    // A new lesson element for the record's lesson and coupling line.
    int NeuesLessonElement(CImExSatz& satz);
    // The records of the ten sections, for the progress range.
    static int AnzahlSaetze();
    void LiesTerm();
    void LiesStunde(CImExSatz& satz);
    // The assignments collected from the lessons, as course choices.
    void StudentenZuweisen();
    // Why the current row cannot be read: an id an earlier row of its
    // table gave, a value longer than a data file keeps; else empty.
    [[nodiscard]] std::string ZeileUnlesbar(int art);
    // 0 when the record's dates name real days; else -1 after the row was
    // named in the message list.
    int DatumGeprueft(const CImExSatz& satz, int art) const;

    std::unique_ptr<CKnoten> m_pKnoten;
    int m_nLetzteKoppZeile = 0;
    int m_nLetzteUntNummer = 0;
    int m_nZeitZaehler = 0;
    std::string m_strTabellenPfad;
    std::map<std::string, std::pair<std::string, std::string>> m_Terme;
    std::vector<std::pair<std::string, std::string>> m_aZuweisungen;
    // The ids read, by kind and id, with the line of their row.
    std::map<std::string, int> m_Ids;
};
