#pragma once
// CSchueSta: one exchange with SchueSta, the school administration program
// of Austrian schools, through its library "swtokv". The import (mode 'I')
// reads the students and their choices and turns them into class counts,
// students, coupling-line counts and course choices; the export (mode 'E')
// hands the subjects, the teachers and the teaching assignment per class to
// the library. The library is loaded from the program folder only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/austria/swtokv.h"
#include "interfaces/imexbase.h"

class CFa;
class CKla;
class CLe;
class CPluginBibliothek;
class CStudent;
class CUnt;

// Settings section and keys.
inline constexpr const char* kSchueStaSektion = "SchueSta";
// SchueSta's data folder when "Importpath" is empty: the program profile
// stands in for the registry value "DatDir" of "Software\GMS".
inline constexpr const char* kSchueStaRegistrySektion = "GMS";
inline constexpr const char* kSchueStaRegistrySchluessel = "DatDir";

// The library's file in the program folder.
std::filesystem::path SchueStaBibliothek(const std::filesystem::path& programmOrdner);
// The version of the library in the folder: 0 when it cannot be loaded,
// 100 without its version entry.
int SchueStaVersion(const std::filesystem::path& programmOrdner);

// One choice group: the students of one class with one teacher and subject.
struct CSchueStaWahl {
    char m_cArt = ' ';
    std::string m_strKlasse;
    std::string m_strKlasseWeiter;  // field 7, kept only
    std::string m_strLehrer;
    std::string m_strFach;
    std::string m_strSchluessel;  // class, teacher, subject joined by ","
    int m_nMaennlich = 0;
    int m_nWeiblich = 0;
    std::vector<std::string> m_astrStudenten;  // student numbers in reading order
};

// One export group of a class: a subject name and kind character.
struct CSchueStaLehrfach {
    std::string m_strFach;
    char m_cArt = ' ';
    int m_nStunden = 0;
    std::vector<const CLe*> m_apLehrer;  // each once, in order of appearance
};

class CSchueSta : public CImExBase {
public:
    // Subject naming modes.
    static constexpr int kNameKurz = 0;
    static constexpr int kNameAlias = 1;
    static constexpr int kNameGruppe = 2;
    // The import's option word with IgnoreCase.
    static constexpr int kOptionenGrossKlein = 0x8020;

    // Results of LoadDll.
    static constexpr int kOhneBibliothek = -1;
    static constexpr int kOhneFunktion = -2;
    static constexpr int kOhnePuffer = -3;

    // `jahr` the calendar year the school year begins in; `anlegen` is
    // CreateUnt (import) or DelEntries (export), `schalter` IgnoreCase
    // (import) or ExportFaecher (export).
    CSchueSta(char modus, std::string ordner, int jahr, bool anlegen, int namensModus, bool schalter);
    ~CSchueSta() override;

    // Loads the library of the program folder and binds its entries: 0,
    // -1 (message 40030) or -2 (message 40031).
    int LoadDll(const std::filesystem::path& programmOrdner);
    [[nodiscard]] int GetVersion() const { return m_nVersion; }

    // "Debug" 1: every record read and every text handed over is logged.
    void SetDebug(bool an) { m_bDebug = an; }
    [[nodiscard]] const std::string& GetLog() const { return m_strLog; }
    // The main window handed to the library (none in batch runs).
    void SetFenster(void* fenster) { m_pFenster = fenster; }

    // The import: the students (record kind 10) then the finish; a
    // reading run that fails takes everything back and skips the finish.
    // The return of the reading run.
    int Importieren();
    // The import's finish: coupling-line counts, lessons, course choices.
    void ImportAbschluss();

    // The export: the teaching assignment, the subjects (with
    // ExportFaecher), the teachers, the classes; the last negative result.
    int Exportieren();
    void SammleLehrfaecher();
    int ExportFaecher();
    int ExportLehrer();
    int ExportKlassen();

    // The messages the run collected; shown together after it.
    [[nodiscard]] const std::vector<std::string>& GetMeldungen() const { return m_astrMeldungen; }
    [[nodiscard]] const std::vector<CSchueStaWahl>& GetWahlen() const { return m_aWahlen; }
    [[nodiscard]] std::string GetFehlerText() const override { return m_strFehler; }
    // A refused record is named by the exchange and its number (from 1).
    [[nodiscard]] std::string GetQuelle() const override { return "SchueSta"; }
    [[nodiscard]] int GetQuellZeile() const override { return m_nSatz; }

    // CImExBase
    int Open(int art) override;
    int Close() override;
    int ReadRecord(CImExSatz& satz) override;
    int WriteRecord(CImExSatz& satz) override;
    int IsImportEnd(CImExSatz& satz) override;
    int AfterRecord() override { return 0; }

private:
    [[nodiscard]] char Trenner(std::string_view satz) const;
    [[nodiscard]] std::string FachName(const CFa& fa) const;
    [[nodiscard]] std::string ImportFachName(const std::string& text) const;
    void WahlHinzufuegen(CSchueStaWahl wahl, const std::string& student, bool maennlich);
    CUnt* UnterrichtZurWahl(const CSchueStaWahl& wahl, int& neueNummer);
    CUnt* SucheUnterricht(const CSchueStaWahl& wahl, const std::string& fach);
    void WahlEintragen(const CSchueStaWahl& wahl, CUnt& unt);
    void Protokoll(std::string_view text);
    // The text in the library's code page, into the folder buffer's call.
    [[nodiscard]] std::string NachBibliothek(std::string_view text) const;
    std::string TextListe(const std::vector<std::string>& felder) const;

    std::string m_strOrdner;
    std::vector<char> m_aOrdner;  // the folder buffer the library may write
    int m_nJahr;
    bool m_bAnlegen;
    int m_nNamensModus;
    bool m_bSchalter;
    bool m_bDebug = false;
    void* m_pFenster = nullptr;
    int m_nVersion = 100;

    std::unique_ptr<CPluginBibliothek> m_pBibliothek;
    swtokv::VersionFn m_pVersion = nullptr;
    swtokv::AnlegenFn m_pAnlegen = nullptr;
    swtokv::LesenFn m_pLesen = nullptr;
    swtokv::LoeschenFn m_pLoeschen = nullptr;
    swtokv::LehrFachFn m_pLehrFach = nullptr;
    swtokv::LehrerFn m_pLehrer = nullptr;
    swtokv::KanonFn m_pKanon = nullptr;

    std::uint32_t m_nVerbindung = 0;
    bool m_bOffen = false;
    std::vector<char> m_aPuffer;
    bool m_bEnde = false;
    int m_nSatz = 0;  // records read

    std::string m_strLog;
    std::string m_strFehler;
    std::vector<std::string> m_astrMeldungen;

    // Import state.
    std::string m_strLetzteKlasse;
    CKla* m_pLetzteKlasse = nullptr;
    std::vector<CSchueStaWahl> m_aWahlen;

    // Export state: the groups of each class, in class order.
    std::map<const CKla*, std::vector<CSchueStaLehrfach>> m_Lehrfaecher;
};
