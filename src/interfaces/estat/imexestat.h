#pragma once
// CImExEStat: the worker of one E-Stat import or export run. An XML table
// worker (CImExXml) that the framework's loop drives record kind by record
// kind, with what every E-Stat step shares: the school's station and office
// ids and the teaching weeks of "estat.ini", the data folder with
// "estat.ini" and "estat.log", the schema of the table being transferred,
// the export document and its output tables, the id counters of the export
// and the list of problems the export shows at its end.
//
// The export document (imexestat_dokument.cpp) is `data` with an `info`
// element and one `table` per exported table; the default writer lays it
// out one tag per line. The class, feature and bracketing rows are
// imexestat_klassen.cpp, the students imexestat_schueler.cpp, the teaching
// elements imexestat_unterricht.cpp and the class curricula
// imexestat_stundentafel.cpp.

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "base/datum.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatsttfach.h"
#include "interfaces/estat/xmlspalte.h"
#include "interfaces/imexxml.h"

class CDatenabgleichEintrag;
class CDiagItemList;
class CEStatAbgleichEintrag;
class CStTafel;
class CStudent;
class CWal;
class CElement;
class CFa;
class CKla;
class CXmlTabelle;

// The matching entries of one record kind of an import.
using CEStatAbgleichListe = std::vector<std::unique_ptr<CEStatAbgleichEintrag>>;

class CImExEStat : public CImExXml {
public:
    // The local time of the run: the `info` date and the log lines.
    using UhrFn = std::function<std::tm()>;
    // The matching dialog over the entries of one kind (the dialog runs the
    // automatic matching unless Ctrl is held when it is made): true when the
    // user confirmed it with OK.
    using AbgleichFn = std::function<bool(const std::vector<CDatenabgleichEintrag*>& eintraege)>;
    // The info line of the page that runs the import (its step texts).
    using InfoFn = std::function<void(std::string_view text)>;

    static constexpr int kStandardWochen = 38;
    static constexpr std::size_t kMaxId = 64;
    // The output tables the export keeps open; the eighth holds the class
    // features.
    static constexpr std::size_t kAusgabeTabellen = 8;
    static constexpr std::size_t kMerkmalTabelle = 7;

    // Reads the ids and the weeks of "estat.ini" in the E-Stat data folder.
    // Without a clock the machine's local time is used.
    CImExEStat(char modus, std::filesystem::path datei, UhrFn uhr = {});
    ~CImExEStat() override;

    // Selects (import) or creates (export) the table of the record kind
    // with its schema: 0, or -1 after a message.
    int Open(int art) override;
    // The class (kind 4) and bracketing (kind 12) rows: 0 written, 1 left
    // out.
    int WriteRecord(CImExSatz& satz) override;

    // Fills the record from the current import row by its kind: 0, 1 for a
    // subject outside its validity (not imported), or the row read's error.
    int ReadRecord(CImExSatz& satz) override;

    // ---- Imports (imexestat_import.cpp, imexestat_korrektur.cpp,
    // imexestat_lehrer.cpp) ----
    // Reads one record kind of the loaded document into `liste` and runs the
    // matching; `nurKlassen` 1: classes are neither linked while reading
    // nor taken over when linked in the dialog. The last result of opening,
    // reading or stepping (negative when the kind cannot be opened or a row
    // not read).
    int ImportAbgleich(int art, int optionen, CEStatAbgleichListe& liste, int nurKlassen);
    // The whole value package of the loaded document: station and office
    // into "estat.ini", teachers, subjects, classes, students, class
    // curricula and the teachers' records; the document is marked
    // modified. 0.
    int ImportWertepaket();
    // The correction package of the loaded document: its id changes
    // applied, its other corrections, errors and hints shown in the
    // diagnosis window. 0.
    int ImportKorrekturpaket();
    // The teachers' records of the loaded document; none creates a teacher.
    void ImportReduktionen();
    void ImportFunktionen();
    void ImportLehrbefaehigungen();
    void ImportAdressen();
    void ImportBeschaeftigung();
    // Without a dialog the matching runs automatically and ends as with OK.
    void SetAbgleich(AbgleichFn abgleich) { m_fnAbgleich = std::move(abgleich); }
    // Without a page the step texts are shown nowhere.
    void SetInfo(InfoFn info) { m_fnInfo = std::move(info); }

    // The cell of the current import row that holds the schema column;
    // empty when the file lacks the column or the row the cell.
    [[nodiscard]] std::string GetZellText(int spalte) const;
    // One line of "estat.log": the time ("%c" of the C locale), a tab, the
    // result, a tab, the text. A log that cannot be opened loses the line.
    void Protokoll(int ergebnis, std::string_view text) const;
    // Empties the positive E-Stat ids of the teachers: key, statistics
    // fields 10 and 11 and address of the permanent E-Stat teachers; the
    // entries of every teacher's three lists and qualifications.
    void PermanenteIdsLoeschen();

    // ---- The export document (imexestat_dokument.cpp) ----
    // The document with `data` and `info`: 0, or -1.
    int CreateDokument();
    // Appends the table of the current schema to `data`; `rows` takes its
    // rows element. 0, or -1 without a document element.
    int CreateTabelle(std::string_view name, pugi::xml_node& rows);
    // 0 the empty table was removed, 1 no such table, 2 it has rows and
    // stays, -1 no document element. Null: the object's own document.
    int EntferneLeereTabelle(pugi::xml_document* dokument, std::string_view name);
    // Writes the document to the file: [Settings] "savesimple" 1 through
    // the DOM's own save, otherwise the default writer. 0, or -1003.
    virtual int Save();

    // ---- Classes (imexestat_klassen.cpp) ----
    // Counters, the feature table, the students' found flags, the value
    // tables and the school branch. 0.
    int ExportVorbereiten();

    // ---- Students (imexestat_schueler.cpp) ----
    // Copies the student file's tables into the export: 1 no file known,
    // -1 it cannot be loaded, else 0.
    int ExportSchueler();

    // ---- Lessons (imexestat_unterricht.cpp) ----
    // The class groups: the coupling lines of the lessons by class set and
    // subject, the groups in the order their first line came, the subject
    // groups of a group too. 0.
    int VorbereitungUnterricht();
    // The teaching elements with their class, teacher and student
    // assignments and the course choices: 0, or -1 after a message when
    // the value package is not named or cannot be loaded.
    int ExportUnterricht();
    // The copies of the curriculum lines with an E-Stat kind, per class in
    // class-list order; the row serial counter back to -1.
    void SammleStundentafeln();
    // The class-curriculum row id of the class's first line that matches
    // the subject: class id + serial x 1000; empty (after check 5 or 6)
    // when there is none. `zaehlen` counts the use.
    std::string GetStundentafelId(CKla& kla, CFa& fach, int zaehlen);
    // The copies of the class; null when it has none.
    [[nodiscard]] std::vector<CEStatSttFach>* GetSttZeilen(const CKla* kla);

    // ---- Class curricula (imexestat_stundentafel.cpp) ----
    // The rows of SVN_KLASSE_STUNDENTAFEL and SVN_KLASSE_STT_UKATEGORIE from
    // the copies the lesson export left; empties them. 0.
    int ExportKlassenstundentafeln();

    // ---- Settings of the run ----
    void SetMitStudenten(int mit) { m_bMitStudenten = mit; }
    [[nodiscard]] int GetMitStudenten() const { return m_bMitStudenten; }
    void SetSchulzweig(std::int64_t id) { m_nSchulzweig = id; }
    [[nodiscard]] std::int64_t GetSchulzweig() const { return m_nSchulzweig; }
    void SetImportOptionen(int stundentafeln, int befaehigungen, int nurSchulzweig)
    {
        m_bStundentafelnAnlegen = stundentafeln;
        m_bBefaehigungenAnlegen = befaehigungen;
        m_bNurSchulzweig = nurSchulzweig;
    }

    [[nodiscard]] const std::string& GetSchulstelle() const { return m_strSchulstelle; }
    [[nodiscard]] const std::string& GetDienststelle() const { return m_strDienststelle; }
    [[nodiscard]] int GetWochen() const { return m_nWochen; }
    [[nodiscard]] const std::filesystem::path& GetIniDatei() const { return m_IniDatei; }
    [[nodiscard]] const std::filesystem::path& GetLogDatei() const { return m_LogDatei; }
    [[nodiscard]] const CDatum& GetHeute() const { return m_Heute; }
    [[nodiscard]] const CXmlSpalten& GetSchema() const { return m_aSchema; }
    [[nodiscard]] const CXmlSpalten& GetSpaltenMap() const { return m_aSpaltenMap; }
    [[nodiscard]] CXmlTabelle* GetAusgabeTabelle(std::size_t index) const;
    [[nodiscard]] pugi::xml_document* GetImportDokument() const { return m_pImportDokument.get(); }

    // The problems the export found; the export page hands the list to the
    // diagnosis window.
    [[nodiscard]] CDiagItemList& GetDiagListe() { return *m_pDiagListe; }
    [[nodiscard]] std::unique_ptr<CDiagItemList> TakeDiagListe();

    // The class groups of the lesson export.
    CEStatKlassenArray m_Gruppen;

private:
    // The curriculum-line copies of one class.
    struct CKlassenZeilen {
        CKla* kla = nullptr;
        std::vector<CEStatSttFach> zeilen;
    };

    int WriteKlasse(CImExSatz& satz);
    // Gives the copy the next row serial unless it has one.
    void Nummerieren(CKla& kla, CEStatSttFach& zeile);
    // The tables and row id counters of one lesson export.
    struct CUnterrichtLauf;
    void Unterrichtselement(CUnterrichtLauf& lauf, CEStatKlassen& gruppe, CEStatFaecher& faecher, int nummer);
    // The teaching element's students, with their course choices.
    std::vector<CStudent*> ElementStudenten(CUnterrichtLauf& lauf, CEStatFaecher& faecher);
    void Kurswahl(CUnterrichtLauf& lauf, CStudent& student, const CWal& wahl, CFa& fach);
    int WriteKlammerung(CImExSatz& satz);
    // Adds an export check unless an equal one is in the list.
    void Pruefung(int bereich, int nummer, CElement* element, CElement* element2 = nullptr, std::string text = {});
    // Shows the error text and the file name: -1.
    int TabellenFehler();

    UhrFn m_fnUhr;
    AbgleichFn m_fnAbgleich;
    InfoFn m_fnInfo;
    int m_bMitStudenten = 1;
    int m_nWochen = kStandardWochen;
    pugi::xml_node m_Zeilen;  // the rows element of the table Open created
    CXmlSpalten m_aSpaltenMap;
    CXmlSpalten m_aSchema;
    std::string m_strTabelle;
    std::unique_ptr<CXmlTabelle> m_pTabelle;  // the table Open created, for its rows
    std::string m_strSchulstelle;
    std::string m_strDienststelle;
    std::int64_t m_nSchulzweig = 0;
    std::array<std::unique_ptr<CXmlTabelle>, kAusgabeTabellen> m_apTabellen;
    std::int64_t m_nKlammerungId = -1;
    std::int64_t m_nMerkmalId = -1;
    CDatum m_Heute;
    std::unique_ptr<CDiagItemList> m_pDiagListe;
    int m_bStundentafelnAnlegen = 0;
    int m_bBefaehigungenAnlegen = 0;
    int m_bNurSchulzweig = 0;
    std::filesystem::path m_DatenOrdner;
    std::filesystem::path m_IniDatei;
    std::filesystem::path m_LogDatei;
    std::unique_ptr<pugi::xml_document> m_pImportDokument;
    // The curriculum-line copies in class-list order and the row serial
    // counter of the lesson export.
    std::vector<CKlassenZeilen> m_aSttZeilen;
    int m_nSttSerial = -1;
    std::set<const CSttFach*> m_Nummeriert;  // lines whose row number this run set
};

// The first class, not deleted, in class-list order whose curriculum the
// curriculum is; null when none.
[[nodiscard]] CKla* FindKlasseZuStundentafel(const CStTafel* tafel);

// The id of a class-curriculum row: the class's E-Stat id (0 when empty)
// + the row serial x 1000.
[[nodiscard]] std::int64_t EStatZeilenId(const CKla& kla, int serial);
// A number with one decimal and a point, whatever the locale.
[[nodiscard]] std::string EStatZehntel(double zahl);

// The running number of a class name: its trailing digits as they stand;
// else the letter's place in the alphabet (A or a = 1); else "1".
[[nodiscard]] std::string EStatLaufendeNummer(std::string_view name);

// The default writer's text of the document element (after the two header
// lines): one tag per line, two blanks per level up to 14, a `column` and a
// `row` on one line each, segments trimmed, CR LF, a final empty line;
// ISO-8859-1 with numeric references beyond it. `fortschritt` gets the
// percentage read whenever it grows.
[[nodiscard]] std::string EStatDokumentText(pugi::xml_node wurzel, const std::function<void(int)>& fortschritt = {});
