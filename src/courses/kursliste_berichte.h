#pragma once
// The printed lists of the course/student window: courses with their
// students (kind 0), students with their courses (1), the short lists of
// students and courses (4, 5), the students' collisions (7) and the course
// overview by statistic characters (8). Each takes the values chosen in the
// print dialog as a CKursListenWerte and builds its lines through CListe.

#include <string>
#include <string_view>
#include <vector>

#include "report/bericht.h"
#include "report/ueberschriftfelder.h"

class CFa;
class CKurs;
class CStudent;
class CWal;
struct CWalEintrag;

// What the print dialog hands to the lists.
struct CKursListenWerte {
    std::vector<CIntPaar> felder;        // heading fields (course or student ids) and sizes
    int nListenProSeite = 1;             // course or student blocks per page
    int nProZeile = 6;                   // entries per line (kinds 4, 5, 7)
    bool bNachKlassen = false;           // kind 0: sorted by class, with class subtotals
    bool bStudentStatistik = false;      // kind 0: the students' statistic characters
    bool bWahlStatistik = false;         // the choice's statistics mark
    bool bNachLangname = false;          // kind 0: students by long name
    bool bAlternativen = false;          // kind 0: the choice window's alternatives variant
    bool bMitUntNummer = false;          // kind 1: lesson number column
    bool bNurKurswahlen = false;         // kind 1: no class lessons without student list
    bool bStudentAuswahl = true;         // kind 0: the student selection applies
    std::string strStatistik;            // statistic-code filter; empty passes all
    std::vector<CKurs*> kurse;           // the course selection, in order; not owned
    std::vector<CStudent*> studenten;    // the student selection, in order; not owned
};

// The options of the course-choice printouts.
struct CKurswahlDruckWerte {
    int nProSeite = 1;
    bool bMitUntNummer = false;
    bool bMitPrioritaeten = false;
    bool bMitReserve = false;
};

// The class text of an HTML index title: up to and including its first
// comma followed by "...", or without comma and above 10 characters its
// first 5 followed by "..."; texts of at most 5 characters stay whole.
[[nodiscard]] std::string KursKlassenKurzText(std::string_view text);
// The choice passes the statistic-code filter.
[[nodiscard]] bool KursWahlPasst(const CWal& wal, std::string_view filter);
// The student's choice assigned to the course in any period; null.
[[nodiscard]] const CWal* KursWahlAllePerioden(const CStudent& student, const CKurs& kurs);
// The subject's position in the subject list; -1 for none.
[[nodiscard]] int KursFachPosition(const CFa* fach);

// What the course lists share: the values, the title part, the column
// captions and the body part.
class CKursListeBasis : public CBericht {
public:
    CKursListeBasis(const CKursListenWerte& werte, std::string titel, const CSeitenLayout* layout,
                    const CSchrift* schrift);
    [[nodiscard]] const CKursListenWerte& Werte() const { return m_Werte; }

protected:
    // The title part: one cell of 30 characters holding the title.
    void TitelTeilAnlegen();
    // The caption and body parts; `bloecke` above 0 limits the blocks per page.
    void ZeilenTeileAnlegen(int bloecke);
    // A column: its caption cell and its body cell (returned).
    int Spalte(const std::string& ueberschrift, int breite = 0);
    // The heading cells of the fields (at most 6), each in its size.
    void KopfZellenAnlegen();
    // Writes the heading texts and leaves the cells of the fields beyond.
    void KopfTexteSetzen(const std::vector<std::string>& texte);
    // Empties every body cell.
    void ZellenLeeren();
    // One HTML index entry with the title as title and page name.
    void TitelIndex();
    // The course of the selection for the choice's lesson and subject; null.
    [[nodiscard]] CKurs* GewaehlterKurs(const CWal& wal) const;

    CKursListenWerte m_Werte;
    std::vector<int> m_aZellen;      // body cells in column order
    std::vector<int> m_aKopfZellen;  // heading field cells
    int m_nKopfTeil = 0;
    int m_nZeilenTeil = 0;
};

// Kind 0: per course the students with a choice for it.
class CKursStudentenListe : public CKursListeBasis {
public:
    CKursStudentenListe(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                        const CSchrift* schrift = nullptr);
    int StartHtml(std::string_view titel) override;
    void Aufbauen() override;
    void Abschliessen() override;
    // The heading text of a course field (1 to 9).
    [[nodiscard]] static std::string KursFeldText(const CKurs& kurs, int feld);

private:
    void KursBlock(const CKurs& kurs);
    void SummenZeile(const std::string& klasse, int maennlich, int weiblich);
    int m_nName = -1, m_nStatistik = -1, m_nKlasse = -1, m_nMaennlich = -1, m_nWeiblich = -1, m_nGesamt = -1,
        m_nWahlStat = -1, m_nKurs = -1;
};

// Kind 1: per student its courses and weekly periods.
class CStudentenKursListe : public CKursListeBasis {
public:
    CStudentenKursListe(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                        const CSchrift* schrift = nullptr);
    int StartHtml(std::string_view titel) override;
    void Aufbauen() override;
    void Abschliessen() override;
    // The heading text of a student field (10 to 15).
    [[nodiscard]] static std::string StudentFeldText(const CStudent& student, int feld);

private:
    void StudentBlock(const CStudent& student);
    void Zeile(const std::string& kurz, const std::string& lang, const std::string& stat, const std::string& lehrer,
               int nummer, int stunden);
    int m_nKurz = -1, m_nLang = -1, m_nUnt = -1, m_nWahlStat = -1, m_nWst = -1, m_nLehrer = -1;
    int m_nSumme = 0;
    int m_nZeilen = 0;
};

// Kind 4: per student its listed choices, n per line.
class CStudentenKurzListe : public CKursListeBasis {
public:
    CStudentenKurzListe(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                        const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
};

// Kind 5: per course the names of its students, n per line.
class CKursKurzListe : public CKursListeBasis {
public:
    CKursKurzListe(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                   const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
};

// Kind 7: the students' choice groups that hold a collision.
class CStudentenKollisionsListe : public CKursListeBasis {
public:
    CStudentenKollisionsListe(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                              const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
};

// Kind 8: per course the students and their statistic characters.
class CKursStudentenUebersicht : public CKursListeBasis {
public:
    CKursStudentenUebersicht(const CKursListenWerte& werte, const CSeitenLayout* layout = nullptr,
                             const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::vector<char> m_aZeichen;  // the distinct statistic characters, sorted
};

// The student course-choice list: per student its current-period choices
// with the assigned course (in brackets when it collides), the weekly
// periods, the statistics mark, the alternatives and, on request, the
// reserve courses; a sum line under more than one choice.
class CKurswahlListe : public CKursListeBasis {
public:
    // The sort flag of the student course-choice window ordering the
    // choices by subject position.
    static constexpr int kSortFach = 1024;
    CKurswahlListe(const CKursListenWerte& werte, const CKurswahlDruckWerte& optionen, int sortierung,
                   const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    int StartHtml(std::string_view titel) override;
    void Aufbauen() override;
    void Abschliessen() override;
    // The text of an entry: subject, " (lesson number)" and ",priority" as
    // the options say; empty without lesson or subject.
    [[nodiscard]] static std::string EintragText(const CWalEintrag& eintrag, bool mitNummer, bool mitPrioritaet);

private:
    void StudentBlock(const CStudent& student);
    CKurswahlDruckWerte m_Optionen;
    int m_nSortierung = 0;
    int m_nKurs = -1, m_nWst = -1, m_nStatistik = -1, m_nAlternativen = -1, m_nReserve = -1;
};

class CKursStudKern;

// Kinds 2 and 3: the course list (liste 0) or the student list (liste 2)
// of the course/student window as shown: its visible columns in their
// order (not the "Markiert" column), its rows in display order that are in
// the course or student selection.
class CKursAnsichtListe : public CKursListeBasis {
public:
    static constexpr int kKurse = 0;
    static constexpr int kStudenten = 2;
    CKursAnsichtListe(const CKursListenWerte& werte, const CKursStudKern& kern, int liste,
                      const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;
    // The caption of a field id of the list; empty for a field not printed.
    [[nodiscard]] static std::string Ueberschrift(int liste, int feld);

private:
    const CKursStudKern& m_rKern;
    int m_nListe = kKurse;
    std::vector<int> m_aFelder;  // per printed column its field id
};
