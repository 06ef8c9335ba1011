#pragma once
// CImExTLR: the worker of the Irish timetabling returns. In export mode it
// writes the records of the five fixed-width files (TH1 header, T2
// teachers, T3 class-contact periods, T4 non-class-contact time, T5 the
// class period set-up) as the interchange walks hand it the school, the
// teachers and the time grid; in import mode it reads the Department's
// subject file ("SU" subjects and "DE" descriptions). Before the export
// the collection fills one group per teacher with the coupling lines the
// teacher teaches and checks the school's data against the rules of the
// returns.
//
// Every record is one line in the school's code page ended by CR LF; a
// field is cut or padded to its width after encoding, and a ";" in it
// becomes ",".

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexdatei.h"

class CLe;
class CRegelHinweisListe;
class CUnt;
class IFachCodeListeIE;

// One coupling line of a teacher in the returns.
struct CTLRPosten {
    static constexpr int kKlassenkontakt = 1;
    static constexpr int kNichtKlassenkontakt = 2;

    CUnt* m_pUnt = nullptr;  // not owned
    int m_nKoppZeile = 0;    // index of the lesson's coupling line
    int m_nKlassen = 0;      // classes on the line
    std::string m_strKlassenGruppe;  // name of the class alias of the line's classes; empty without class
    int m_nArt = kKlassenkontakt;
    int m_nFachNummer = 0;  // the subject's code
};

// A teacher and the teacher's entries, in lesson and line order.
struct CTLRGruppe {
    explicit CTLRGruppe(CLe* le) : m_pLe(le) {}
    CLe* m_pLe;  // not owned
    std::vector<CTLRPosten> m_aPosten;
};

class CImExTLR : public CImExFile {
public:
    // Record kind words of the teacher walk beyond T2.
    static constexpr int kOptT3 = 0x1000;
    static constexpr int kOptT4 = 0x2000;

    CImExTLR(char modus, std::filesystem::path pfad);
    ~CImExTLR() override;

    // Import: one line of the subject file; 1 for a line that is neither a
    // subject nor a description (and at the end).
    int ReadRecord(CImExSatz& satz) override;
    // Export: the record of the kind word (17 TH1, 3 T2, 3 | kOptT3 T3,
    // 3 | kOptT4 T4, 19 T5); any other kind writes the plain line. 0.
    int WriteRecord(CImExSatz& satz) override;

    // Checks the school's data into the list (null: the collection only)
    // and fills the teacher groups anew. 0.
    int CollectEintraege(CRegelHinweisListe* liste);
    // With a list: problem 39 for every non-class-contact entry that is
    // placed and also has a valid time text, and problem 38 for every
    // school day on which a teacher's non-class-contact minutes exceed 1440.
    void PruefeTagesminuten(CRegelHinweisListe* liste) const;

    // "TU" + the school number padded to six characters with 0 + "." + the
    // last two digits of the year.
    [[nodiscard]] static std::string BasisName(std::string_view schulNummer, int jahr);
    // The next teaching qualification of the teacher from `position` on
    // that names a subject with attribute letter Q or q; the position moves
    // behind it. False when none is left.
    static bool GetQualifikationsFach(const CLe& le, std::size_t& position, std::string& text);

    // The group of the teacher's short name; null when none.
    [[nodiscard]] const CTLRGruppe* Gruppe(std::string_view kurzname) const;
    [[nodiscard]] const std::map<std::string, std::unique_ptr<CTLRGruppe>, std::less<>>& Gruppen() const
    {
        return m_Gruppen;
    }

    // The master list the subject checks compare with; without one the
    // collection loads the list file.
    void SetStammliste(IFachCodeListeIE* liste) { m_pStammliste = liste; }

    std::string m_strJahr;  // the year the school year begins in, four digits
    int m_nLauf = 1;        // the number of this return, 0 to 999
    std::string m_strDatum;  // the date of the run, DDMMYYYY; today by default

private:
    void WriteTH1(CImExSatz& satz);
    void WriteT2(CImExSatz& satz);
    void WriteT3(CImExSatz& satz);
    void WriteT4(CImExSatz& satz);
    void WriteT5(CImExSatz& satz);
    // The teacher's group and the line prefix of the kind ("T3", "T4"); null
    // without group or reference number.
    const CTLRGruppe* GruppeDesLehrers(const CImExSatz& satz, const char* kennung, std::string& praefix) const;
    // The lesson record of the entry's coupling line.
    static void ZeileFuellen(CImExSatz& untSatz, const CTLRPosten& posten);
    // The field cut or padded to the width.
    void Feld(std::string_view text, int breite) { AppendFeld(m_strZeile, text, breite, 1); }
    // The checks of one coupling line.
    void PruefeKlassenkontakt(CRegelHinweisListe& liste, CUnt& unt, int zeile) const;
    void PruefeNichtKlassenkontakt(CRegelHinweisListe& liste, CUnt& unt, int zeile) const;
    // The class group of the line's classes: their alias, made and named
    // "AA", "AB", ... when the set has none.
    static std::string KlassenGruppe(CUnt& unt, int zeile, int& klassen);

    std::map<std::string, std::unique_ptr<CTLRGruppe>, std::less<>> m_Gruppen;
    IFachCodeListeIE* m_pStammliste = nullptr;
};
