#pragma once
// CPPATMDL: the work of the extra-duty window's month page without its
// widgets. It calculates a month for the selected teachers, keeps the
// co-used teachers (teachers of this school who also teach at other
// schools) with what the other schools delivered in their FMD files, shows
// and takes back that data through a grid, writes the FMD files of the grid
// and the MDL file. The window sets the page's values, the selection and
// the grid and calls Transfer and Rechnen.
//
// CPPATFremdlehrerMDL: the accounts of the school's own external teachers
// and their FMD file for their home schools.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "values/monatskonto.h"

class CGridKern;
class CLe;
class CMitverwendung;
class CMitverwendungSchule;

// The calendar year of month 1-12 in the current school year.
[[nodiscard]] int JahrDesMonats(int monat);

// The month edit of the page: "%d", or "%d-%d" for a range.
[[nodiscard]] std::string MonatsText(int monat, int monat2);
// Reads the month edit: a text with '-' gives the leading integers of the
// parts before and after it, any other text its leading integer twice.
// False, with both values unchanged, when one of them is outside 1-12.
[[nodiscard]] bool MonatsTextLesen(std::string_view text, int& monat, int& monat2);

// The September output and the statistics choice after a month change:
// `kalenderMonat` is today's month.
struct SSeptemberRegel {
    bool ausgabe = false;    // "Septemberausgabe" on
    bool boxFrei = false;    // its check box enabled
    int ausgabeArt = 1;      // the kind selected: 2 "Nur MDL" with the output, else 1
    bool artenFrei = true;   // kinds 1 and 3 may be chosen
};
[[nodiscard]] SSeptemberRegel SeptemberRegel(int kalenderMonat, int monat, int monat2, bool test);

// The PDF statement of a teacher: the short name with no path separator
// and no "..", and ".pdf".
[[nodiscard]] std::string PdfDateiName(std::string_view kurzname);
// The folder of the PDF statements: "Mail" in the import/export folder.
[[nodiscard]] std::filesystem::path PdfOrdner();

class CATMDLBericht;
class CSchrift;

class CPPATMDL {
public:
    // Grid columns.
    static constexpr int kSpalteLehrer = 0;
    static constexpr int kSpalteSchule = 1;
    static constexpr int kSpalteWoche = 2;
    static constexpr int kSpalteAnzVertr = 3;
    static constexpr int kSpalteAnzOrd = 4;
    static constexpr int kSpalteVBFLZ = 5;
    static constexpr int kSpalteTage = 6;
    static constexpr int kSpalten = 7;
    // Colours of the fixed cells of a delivered and of an undelivered row.
    static constexpr std::uint32_t kFarbeGeliefert = 0x00F0F0F0;  // button face
    static constexpr std::uint32_t kFarbeFehlt = 0x000000FF;      // red

    CPPATMDL();
    virtual ~CPPATMDL();
    CPPATMDL(const CPPATMDL&) = delete;
    CPPATMDL& operator=(const CPPATMDL&) = delete;

    // The MDL export: 0 written, -1 stopped or failed.
    int Transfer();
    // The accounts of month m: their number; 0 when the smoothing
    // calculation was not done or no teacher is selected, -1 when FMD data
    // of a co-used teacher is missing, -2 when no week of the month lies in
    // the school year.
    virtual int Rechnen(int monat);

    // The co-used teachers of the month from the lessons: 0, or -1 when no
    // week of the month lies in the school year (message 40039.1).
    int MitverwendungSuchen(int jahr, int monat);
    // The substitutions the other schools delivered for the school year's
    // earlier months, from the first month (year*100 + month `von`) up to
    // and without `bis`.
    void FMDVormonate(int von, int bis);
    // Reads every co-used teacher's files of the month: 1 when a week has
    // no data, else 0.
    int FMDPruefen(int jahr, int monat);
    // Reads one FMD file: with an entry and a school entry the weeks of
    // that teacher and school; without them the counters of an earlier
    // month. 0, or -1 when the file cannot be read.
    int FMDLesen(CMitverwendung* eintrag, const std::filesystem::path& datei, CMitverwendungSchule* schule);
    // The delivered data into the monthly accounts' week accounts.
    void FMDUebernehmen();
    // The FMD files of the grid's schools for the month (only when the
    // co-used data changed).
    void FMDSchreiben(int jahr, int monat);

    // The co-used teacher grid: the header only, or a row per week item.
    void GridFuellen(bool nurKopf);
    // The rows back into the week items; rows are marked delivered while
    // the Ctrl key is held.
    void GridLesen();
    // The check of an edited cell: false cancels the edit. A day pattern
    // shorter than 7 is padded with '0' in `text`.
    bool GridPruefen(int zeile, int spalte, std::string& text);

    // Rechnen with the page's messages: 40144.1 when FMD data is missing,
    // with `keineLehrer` also 40142.1 when no teacher is selected.
    int RechnenMitMeldung(int monat, bool keineLehrer);
    // When the co-used data changed: question 40148.3; Yes writes the FMD
    // files of the grid, No leaves them as they are. False when nothing
    // changed.
    bool FMDSpeichernFragen();
    // The statement of the month in force: the question 40148.3, the
    // calculation and its messages; none without accounts.
    std::unique_ptr<CATMDLBericht> ErstelleBericht(const CSchrift* schrift);
    // The options of the teacher choice: 2 with "Fremdlehrer", 0x20 for the
    // output kinds 1 and 3.
    [[nodiscard]] int AuswahlOptionen() const;

    // The FMD folder of the page's setting `FMDPath`.
    [[nodiscard]] std::filesystem::path FmdOrdnerPfad() const;

    // Page values.
    std::string m_strMDLFile = "KVMDL.BRZ";
    std::string m_strFMDPath;
    int m_nMonat = 9;
    int m_nMonat2 = 9;
    bool m_bSeptember = false;
    int m_nAusgabeArt = 1;
    bool m_bFremdlehrer = false;
    bool m_bNurSummen = false;

    std::vector<CLe*> m_apAuswahl;  // the teacher selection; not owned
    CMonatsKonten m_aKonten;
    std::map<std::string, std::unique_ptr<CMitverwendung>> m_Mitverwendung;  // by teacher short name
    bool m_bNeuRechnen = true;
    bool m_bGeaendert = false;
    int m_nRechenMonat = 0;
    bool m_bDetail = true;

    CGridKern* m_pGrid = nullptr;   // the window's grid; not owned
    std::function<bool()> m_fnStrg;  // the Ctrl key is held
    // The clock of the MDL file's headers; the current time when unset.
    std::function<std::tm()> m_fnUhr;

    // The window's side of a range export: control 16581 shows the month
    // in force (0: empty); the teacher selection follows the period of the
    // month's first day.
    std::function<void(int)> m_fnMonatAnzeigen;
    std::function<void(int)> m_fnAuswahlPeriode;

protected:
    virtual void MonatAnzeigen(int monat)
    {
        if (m_fnMonatAnzeigen) m_fnMonatAnzeigen(monat);
    }
    virtual void AuswahlPeriode(int monat)
    {
        if (m_fnAuswahlPeriode) m_fnAuswahlPeriode(monat);
    }

private:
    // Writes one month into the open file.
    void MonatSchreiben(class CATMDLDatei& datei, int monat);
};

class CPPATFremdlehrerMDL {
public:
    CPPATFremdlehrerMDL();
    virtual ~CPPATFremdlehrerMDL();

    // The accounts of the external teachers of month m; none when the
    // smoothing calculation was not done (message 22004).
    virtual CMonatsKonten Rechnen(int monat);
    // The FMD file of month m for the teachers' home schools in the folder
    // of "AT-FMD"/"Exportpath": 0, or -1.
    int Transfer(int monat);

    std::string m_strOrdner;  // the export folder as stored
};
