#pragma once
// CFachStundenBericht: timetable format 94, the subject-hours list. For
// every chosen element one block: per subject and partner element the
// lesson, the weekly periods required and placed, the placed times and,
// with the year option, the year values; totals per subject with several
// lines, per subject group and for the element. In the minute timetable the
// weekly values are the lesson's planned minutes and the minutes of its
// placements, and the times are the placements' days and spans.

#include <array>
#include <memory>
#include <vector>

#include "timetable/fachstundenzeile.h"
#include "timetable/stpbericht.h"

class CFachStundenBericht : public CStpListenBericht {
public:
    // SchreibeZeile modes.
    static constexpr int kUnterricht = 1;
    static constexpr int kFachSumme = 2;
    static constexpr int kGesamtSumme = 4;
    static constexpr int kGruppenSumme = 8;

    CFachStundenBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift);
    ~CFachStundenBericht() override;

    void Aufbauen() override;
    void Abschliessen() override;
    void Reset() override;

    void Element(CStpEl& element);
    void SammleUnterrichte(CStpEl& element);
    void BildeZeilen(CStpEl& element);
    void NeueZeileFuer(const CFachStundenUnt& eintrag, std::string fach, std::string partner, std::string gruppe);
    void Ordnen();
    void Ausgeben(const CStpEl& element);
    // Writes a record into the body cells; a lesson line whose times wrap
    // is added here with `flags` (which are then cleared).
    void SchreibeZeile(CFachStundenZeile& zeile, int modus, std::uint32_t& flags);

    // Times per line: 0 means no time column.
    [[nodiscard]] int ZeitenProZeile() const { return m_nZeiten; }
    [[nodiscard]] const std::vector<std::unique_ptr<CFachStundenZeile>>& Zeilen() const { return m_apZeilen; }

private:
    [[nodiscard]] bool MitJahr() const;

    int m_nZeiten = 3;
    int m_nRumpf = 0;
    int m_nKurz = 0;   // element heading cells
    int m_nLang = 0;
    int m_nFach = 0, m_nUnt = 0, m_nPartner = 0, m_nSoll = 0, m_nVpl = 0, m_nZeit = 0;
    std::array<int, 6> m_aJahr{};  // required h, time; planned h, time; difference h, time
    std::vector<std::unique_ptr<CFachStundenUnt>> m_apUnt;
    std::vector<std::unique_ptr<CFachStundenZeile>> m_apZeilen;
    CFachStundenZeile m_Gesamt;
};
