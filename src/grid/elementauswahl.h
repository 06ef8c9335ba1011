#pragma once
// CElementAuswahl: the rules of the element selection that nearly every
// list, report, export and dialog offers: which elements of a kind (or
// which lesson groups or courses) may be offered and which are taken, and the summary
// text "%s: %d/%d" (kind text, selected, total). It fills a selection
// without any window; the dialog of the interface (CElementAuswahlDlg)
// shows the same rules in a grid.

#include <string>
#include <vector>

#include "model/elementptrliste.h"

class CElement;
class CKurs;
class CUntFolg;

class CElementAuswahl {
public:
    // Flags.
    static constexpr int kNichtDruckenNie = 0x001;   // elements flagged "not printed" are never selected
    static constexpr int kOhneIgnorierte = 0x004;    // FillListe leaves out ignored elements (not students)
    static constexpr int kNurLesen = 0x008;          // nothing can be selected
    static constexpr int kMitGeloeschten = 0x010;
    static constexpr int kMitExternen = 0x040;       // students whose state bit 0x20 is set
    static constexpr int kOhneMinus = 0x080;         // elements with the letter '-' are never selected
    static constexpr int kKurseJeFach = 0x100;
    static constexpr int kNurMarkierte = 0x200;
    // Fill types.
    static constexpr int kAlle = 1;
    static constexpr int kMarkierte = 2;
    static constexpr int kBehalten = 4;
    static constexpr int kInvers = 5;
    // Options.
    static constexpr int kOptUnterricht = 0x02;  // groups holding the option object (a lesson)
    static constexpr int kOptNummer = 0x08;      // groups holding the option number

    CElementAuswahl(CElementPtrListe& auswahl, int flags);
    virtual ~CElementAuswahl() = default;
    CElementAuswahl(const CElementAuswahl&) = delete;
    CElementAuswahl& operator=(const CElementAuswahl&) = delete;

    void Init(CElementPtrListe& auswahl, int flags);
    void SetOptionen(int optionen, void* objekt, int nummer);
    void SetFilter(CElement* abteilung, std::string muss, std::string nicht);

    // Fills the selection by rules (1 all, 2 marked, 4 keep the earlier
    // choice by short name; others as 1).
    void FillListe(int typ);
    [[nodiscard]] int GetAnzahl() const { return m_nAnzahl; }
    [[nodiscard]] int GetGesamt() const { return m_nGesamt; }
    [[nodiscard]] std::string GetAuswahlText() const;
    // Line 1 of the kind's text ("Element" for kinds without one).
    static std::string ArtText(char art);

    // True when a lesson group may be offered.
    virtual bool FilterGruppe(CUntFolg& gruppe);
    // True when a course may be offered.
    virtual bool FilterKurs(CKurs& kurs) { (void)kurs; return true; }
    // True when an element may be offered.
    virtual bool FilterElement(CElement& element);

    // The student passes the class and grade options (true for others).
    [[nodiscard]] bool PasstOptionen(const CElement& element) const;
    // The element may be selected at all (flags 0x001, 0x004 unless a
    // student, 0x080).
    [[nodiscard]] bool IstWaehlbar(const CElement& element, bool mitIgnorierten) const;

protected:
    [[nodiscard]] CElementPtrListe& Auswahl() const { return *m_pAuswahl; }
    [[nodiscard]] int GetFlags() const { return m_nFlags; }
    [[nodiscard]] int GetFillTyp() const { return m_nFillTyp; }
    void SetFillTyp(int typ) { m_nFillTyp = typ; }
    void SetAnzahl(int anzahl) { m_nAnzahl = anzahl; }
    void SetGesamt(int gesamt) { m_nGesamt = gesamt; }
    [[nodiscard]] int GetIterFlags() const;
    // The courses of the course planning's walk by the options (flags, the
    // option object as class, the option number as grade) and the
    // selection's period.
    [[nodiscard]] std::vector<CKurs*> AngeboteneKurse() const;

    int m_nSpalten = 7;
    CElement* m_pKlasse = nullptr;     // chosen in the class filter (students)
    CElement* m_pAbteilung = nullptr;  // chosen in the department filter (teachers)

private:
    void FillElemente(int typ, const CElementPtrListe& vorher);
    void FillGruppen(char gruppenTyp, int typ, const CElementPtrListe& vorher);
    void FillKurse(int typ, const CElementPtrListe& vorher);

    CElementPtrListe* m_pAuswahl;
    int m_nAnzahl = 0;
    int m_nGesamt = 0;
    int m_nFlags = 0;
    CElement* m_pAbtFilter = nullptr;
    std::string m_strMuss;
    std::string m_strNicht;
    int m_nOptionen = 0x101;
    void* m_pOptObjekt = nullptr;
    int m_nOptNummer = 0;
    int m_nFillTyp = kBehalten;
};
