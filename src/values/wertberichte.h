#pragma once
// The value and workload reports the report catalogue offers: break
// supervisions (by corridors, by teachers or by days), the substitution
// accounting, the annual work of teachers and of tasks, the weekly value
// sums, the absence statistics, the weekly overview of break supervisions,
// the weekly statistics and the educators' report. Each is a report over
// the elements chosen in its print choice dialog.
//
// Gap: no rule describes the figures of each report, so a report prints
// its title and one line per chosen element (the value, substitution and
// annual-work figures are not computed).

#include <cstdint>
#include <string>

#include "report/bericht.h"

class CElementPtrListe;

// What the value reports share: the title, and one name line per element.
class CWerteBericht : public CBericht {
public:
    // The element list is the caller's and must outlive the report.
    CWerteBericht(const CElementPtrListe* elemente, const CSeitenLayout* layout, const CSchrift* schrift,
                  std::string titel);

    void Aufbauen() override;
    void Abschliessen() override;

private:
    const CElementPtrListe* m_pElemente;
    int m_nNameZelle = 0;
    int m_nZeilen = 0;
};

class CPausenaufsichtBericht final : public CWerteBericht {
public:
    // Modes: by corridors, by teachers; any other value by days.
    static constexpr int kNachGaengen = 2;
    static constexpr int kNachLehrern = 3;
    static constexpr int kNachTagen = 0;

    CPausenaufsichtBericht(const CElementPtrListe* elemente, const CSeitenLayout* layout, const CSchrift* schrift,
                           int modus = kNachTagen);
    [[nodiscard]] int GetModus() const { return m_nModus; }

private:
    int m_nModus;
};

// The reports that differ only in their title, one kind each.
enum class WerteBerichtArt : std::uint8_t {
    VtrAbrechnung,
    Jahresarbeit,
    JahresarbeitAufgaben,
    Wochenwerte,
    Ausfallstatistik,
    PausenWoche,
    WochenStatistik,
    Erzieher,
    Schulbilanz,
};
// The title of a report kind.
[[nodiscard]] std::string WerteBerichtTitel(WerteBerichtArt art);

template <WerteBerichtArt Art>
class CWerteBerichtVon final : public CWerteBericht {
public:
    CWerteBerichtVon(const CElementPtrListe* elemente, const CSeitenLayout* layout, const CSchrift* schrift)
        : CWerteBericht(elemente, layout, schrift, WerteBerichtTitel(Art))
    {
    }
};

using CVtrAbrechnungBericht = CWerteBerichtVon<WerteBerichtArt::VtrAbrechnung>;
using CJahresarbeitBericht = CWerteBerichtVon<WerteBerichtArt::Jahresarbeit>;
using CJahresarbeitAufgabenBericht = CWerteBerichtVon<WerteBerichtArt::JahresarbeitAufgaben>;
using CWochenwerteBericht = CWerteBerichtVon<WerteBerichtArt::Wochenwerte>;
using CAusfallstatistikBericht = CWerteBerichtVon<WerteBerichtArt::Ausfallstatistik>;
using CPausenWochenBericht = CWerteBerichtVon<WerteBerichtArt::PausenWoche>;
using CWochenStatistikBericht = CWerteBerichtVon<WerteBerichtArt::WochenStatistik>;
using CErzieherBericht = CWerteBerichtVon<WerteBerichtArt::Erzieher>;
using CSchulbilanzBericht = CWerteBerichtVon<WerteBerichtArt::Schulbilanz>;
