#pragma once
// CMVStatXml: the worker of the Mecklenburg-Vorpommern statistics exchange.
// The statistics side names every teacher, class, student and subject by
// its SBS id, which the school keeps in the element's foreign key. The
// import reads one XML file of teachers, classes, students or the subject
// catalogue into matching entries, lets the planner pair them with the
// school's elements and takes them over; the export turns the lessons into
// lesson units and writes them, and the units of every student, into XML
// files, collecting the problems it meets on the way.
//
// Result codes of one file: 0 success, 1 the import file is missing, 2 it
// cannot be opened (unreadable, another root element, no rows), 3 the
// export file cannot be made, 4 it cannot be saved, 5 a row cannot be read.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/datenabgleich.h"
#include "interfaces/imexxml.h"
#include "planning/diagitem.h"

class CElement;
class CFa;
struct CKoppZeile;
class CKla;
class CLe;
class CStudent;
class CUnt;

// An imported teacher, class, student or subject; Apply copies its
// non-empty names onto the paired element.
class CMVStatAbgleichEintrag : public CDatenabgleichEintrag {
public:
    using CDatenabgleichEintrag::CDatenabgleichEintrag;
    void Apply() override;
};

// One lesson unit: the lessons of one teacher, class set, subject, grade,
// kind and bilingual value.
struct CMVStatEinheit {
    int m_nNummer = 0;               // FID, from 1 in the order of creation
    CLe* m_pLehrer = nullptr;        // not owned
    std::vector<CKla*> m_apKlassen;  // the counted classes of the first line; not owned
    CFa* m_pFach = nullptr;          // not owned
    int m_nSchulart = 0;
    int m_nJahrgang = 0;             // unit grade code, 0 none
    int m_nArt = 0;                  // kind of lesson, 0 to 35
    int m_nBilingual = 0;            // 1 P, 2 E, 3 F, 0 none
    int m_nStunden = 0;              // weekly periods added up
    std::vector<CUnt*> m_apUnterrichte;  // each once; not owned

    // The lesson numbers, each followed by `trenner`.
    [[nodiscard]] std::string UnterrichtNummern(std::string_view trenner) const;
};

// A problem of the export: with the unit's number and lesson numbers
// (copied, the units go with the worker) or with an element.
class CMVStatProblem : public CDiagItem {
public:
    CMVStatProblem(const CMVStatEinheit* einheit, CElement* element, int textZeile);
    // The problem text.
    [[nodiscard]] std::string GetValueText() const override;

    int m_nEinheit = 0;          // the unit's number, 0 without a unit
    std::string m_strUnr;        // the unit's lesson numbers joined by ","
};

// The row of a problem in the diagnosis window: running number, unit
// number, lesson numbers, the element's export name, the problem text.
[[nodiscard]] std::vector<std::string> MVStatProblemZeile(const CMVStatProblem& problem, int nummer);
[[nodiscard]] std::vector<std::string> MVStatProblemUeberschriften();

// Shows the matching of the entries; true when the planner confirmed it.
// The entries' links and check boxes are then read.
using MVStatAbgleichFn = std::function<bool(const std::vector<CDatenabgleichEintrag*>& eintraege)>;

class CMVStatXml : public CImExXml {
public:
    static constexpr int kNichtGefunden = 1;
    static constexpr int kOeffnen = 2;
    static constexpr int kErzeugen = 3;
    static constexpr int kSpeichern = 4;
    static constexpr int kUngueltig = 5;

    // `ordner`: the folder of the files. The debug flag comes from "Debug"
    // of section "MVStat".
    CMVStatXml(char modus, std::filesystem::path ordner);
    ~CMVStatXml() override;

    // The file (a name in the folder) and its root and row element names.
    void SetTabelle(const std::string& datei, std::string wurzel, std::string zeile);

    int Open(int art) override;
    int Close() override;
    int ReadRecord(CImExSatz& satz) override;
    // The document in its indented text form: 0, or -1.
    virtual int Save();

    // ---- import ----
    // Reads the file of the record kind (2, 3, 4 or 10) into entries, shows
    // them for matching and on OK applies the paired ones and creates the
    // ticked ones. The file's result code.
    int DateiImport(int art, const MVStatAbgleichFn& abgleich);

    // ---- export ----
    // The lesson units of the lesson list and the maps of teachers, classes
    // and students to their units.
    void EinheitenBilden();
    // Below the open document's root: the unit file, the student file.
    void EinheitenSchreiben();
    void SchuelerSchreiben();
    [[nodiscard]] const std::vector<std::unique_ptr<CMVStatEinheit>>& Einheiten() const { return m_apEinheiten; }
    [[nodiscard]] std::unique_ptr<CDiagItemList> TakeProbleme() { return std::move(m_pProbleme); }
    void SetDebug(bool debug) { m_bDebug = debug; }

private:
    int ReadFach(CImExSatz& satz, pugi::xml_node zeile);
    bool KatalogWaehlen();
    void Abgleichen(const MVStatAbgleichFn& abgleich);
    void EinheitAufnehmen(CUnt& unt, CLe& lehrer, CFa& fach, const std::vector<CKla*>& klassen,
                          const CKoppZeile& zeile);
    void Problem(const CMVStatEinheit* einheit, CElement* element, int textZeile);

    std::filesystem::path m_Ordner;
    std::string m_strWurzel;
    std::string m_strZeile;
    bool m_bDebug = false;
    bool m_bKatalogZeilen = false;
    std::vector<std::unique_ptr<CMVStatAbgleichEintrag>> m_apEintraege;

    // The entry of a map: the element and its units in the order added.
    struct CMVStatEintrag {
        CElement* element = nullptr;
        std::vector<CMVStatEinheit*> einheiten;
    };
    // The entries in the order their elements came, found by element.
    struct CMVStatKarte {
        std::vector<CMVStatEintrag> eintraege;
        std::map<const CElement*, std::size_t> index;
        CMVStatEintrag& Zu(CElement* element);
    };
    CMVStatKarte m_Lehrer;
    CMVStatKarte m_Klassen;
    CMVStatKarte m_Schueler;
    std::vector<std::unique_ptr<CMVStatEinheit>> m_apEinheiten;
    std::unique_ptr<CDiagItemList> m_pProbleme;
};

// The date of birth "DDMMYYYY" as "YYYYMMDD"; any other length "00000000".
[[nodiscard]] std::string MVStatDatum(std::string_view text);
// The gender code: "1" stays "1", every other text gives "2".
[[nodiscard]] std::string MVStatGeschlecht(std::string_view text);
// The kind of lesson of a one-character text: '0'-'9' 0-9, 'A'-'Z' 10-35;
// 0 otherwise.
[[nodiscard]] int MVStatArt(std::string_view text);
// The bilingual value of the first letter: p 1, e 2, f 3 (either case); 0.
[[nodiscard]] int MVStatBilingual(std::string_view text);
