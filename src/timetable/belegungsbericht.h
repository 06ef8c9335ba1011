#pragma once
// CBelegungsBericht: timetable format 91, the occupancy statistics. One line
// per chosen element with its planned hours and, over the report's range,
// the cells available to it, the cells it occupies, the time they take and
// the utilisation; with the year overview option a second block sums the
// same values week by week over the school calendar. A total line follows.

#include <array>
#include <cstdint>
#include <string>

#include "timetable/stpbericht.h"

class CBelegungsBericht : public CStpListenBericht {
public:
    // One counter record.
    struct Zaehler {
        std::int32_t nGanz = 0;      // full cells
        std::int32_t nHalb = 0;      // half cells
        std::int32_t nZeit = 0;      // occupied time in half-minutes (0 in minute mode)
        std::int32_t nVerfuegbar = 0;  // available cells (minute mode: minutes)
        std::int32_t nGeplant = 0;   // planned hours (minute mode: minutes)

        void Addiere(const Zaehler& z);
    };
    static constexpr int kPeriode = 1;
    static constexpr int kWoche = 2;

    CBelegungsBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift);

    void Aufbauen() override;
    void Abschliessen() override;

    // Counts the cells of the layout's element into the record.
    void ZaehleZellen(Zaehler& zaehler, int modus);
    // Writes the record into the period block (kPeriode) or the week block.
    void SchreibeWerte(Zaehler& zaehler, int modus);
    // "%d" of the full cells and ".5" for a half left; two halves become a
    // full cell in the record.
    static std::string StundenText(Zaehler& zaehler);

private:
    [[nodiscard]] bool MitJahr() const;
    void ElementZeile(CStpEl& element);

    // Cells of the body line.
    int m_nName = 0;
    int m_nLangname = 0;
    std::array<int, 5> m_aPeriode{};  // planned, available, occupied, time, utilisation
    std::array<int, 4> m_aWoche{};    // available, occupied, time, utilisation
    int m_nRumpf = 0;
    Zaehler m_Periode;
    Zaehler m_Woche;
    Zaehler m_SummePeriode;
    Zaehler m_SummeWoche;
    int m_nWochenStart = 0;
};
