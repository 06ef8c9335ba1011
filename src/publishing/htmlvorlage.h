#pragma once
// CHtmlVorlage: the template of the substitution monitor pages: the page
// head and end texts around the list, where in the head the number of the
// next page stands (page turning), and the settings of the monitor. Its
// page counter runs on over every list written with it, so the pages of
// several days are numbered one after the other ("subst_%03d.htm").
//
// ReadTemplate fills head and end from a ".thtm" file split at its one
// "@@SUBST" line, with the generator, maker and refresh lines put before
// "</head>".
//
// Bound to a substitution mask definition it is the export object of the
// mask: it sets the definition's print options and sort order for the
// export (and restores them when it goes), keeps a runtime mask of its own
// for the dates written, and writes the static pages of a week, the
// monitor pages of a day and the text lines of a range
// (publishing/htmlvorlage_seiten.cpp).

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"

struct CInfoMonitorSettings;
class CElement;
class CMask0;
class CMaskListe;
class CMaskeVtr;

// The kind a substitution mask lists: the kind of its first sort column
// when that is K, L, k or l, else the definition's kind letter.
[[nodiscard]] char VtrMaskenArt(CMask0& maske);

class CHtmlVorlage {
public:
    // Options of the binding: the page list also writes the list of all
    // elements; pages per element with one section per day.
    static constexpr int kAlleListe = 1;
    static constexpr int kTagesansicht = 2;
    // Sort flags: the whole list by its first field; the element kind's
    // column first without raising the other keys.
    static constexpr int kSortNachNummer = 1;
    static constexpr int kSortArtOhneVerschieben = 2;

    // A template without a mask (the monitor export sets the fields).
    CHtmlVorlage();
    // Bound to the definition (not owned; it must outlive this object).
    CHtmlVorlage(CMask0& maske, int option);
    ~CHtmlVorlage();
    CHtmlVorlage(const CHtmlVorlage&) = delete;
    CHtmlVorlage& operator=(const CHtmlVorlage&) = delete;

    // A positive value is added to the sort flags, a negative one masks
    // them; a change restores the sort keys and applies the new order.
    void SetSortFlags(int wert);
    [[nodiscard]] int GetSortFlags() const { return m_nSortFlags; }
    // The static pages of the week from `datum`: with kTagesansicht the
    // page of `element` with a section per day; else, for no element, the
    // list of all elements (sort flag kSortNachNummer) or one page per
    // element of the run's list that has substitutions in the week.
    // 0, or -1 without a mask or when a page could not be opened.
    int WriteTagesSeiten(const CDatum& datum, const CElement* element);
    // The monitor pages of the day (`letzter`: the last page turns back to
    // the first). 0, or -1 when a page could not be written.
    int WriteMonitorSeiten(const CDatum& datum, bool letzter);
    // The substitutions of the range as "VTH"/"VTD" text lines.
    void WriteText(std::ostream& aus, const CDatum& von, const CDatum& bis);
    [[nodiscard]] CMaskeVtr* GetLaufMaske() const { return m_pLauf; }

    // Puts the three-digit number `naechste` into the head at the number
    // position. False, with `kopf` unchanged, when the head has no number
    // position.
    [[nodiscard]] bool KopfMitNummer(int naechste, std::string& kopf) const;
    // Result codes of ReadTemplate.
    static constexpr int kVorlageFehlt = -101;
    static constexpr int kVorlageFormat = -102;

    // Keeps the monitor profile (refresh time); not owned.
    void SetMonitor(const CInfoMonitorSettings* monitor) { m_pMonitor = monitor; }
    // Reads the template: 0; -101 when the file cannot be opened; -102
    // without exactly one "@@SUBST" line or without a "</head>" line (no
    // page could turn to the next).
    int ReadTemplate(const std::string& datei);
    // The number of monitor pages written with the template.
    [[nodiscard]] int GetSeitenZahl() const { return m_nSeitenZaehler; }

    int m_nSeitenZaehler = 0;     // the last page number given out
    int m_nNummerPos = -1;        // first of the three page-number digits in the head; -1 none
    std::string m_strKopf;        // page head
    std::string m_strEnde;        // page end
    int m_nZeilenProSeite = 0;    // rows per monitor page
    bool m_bInfoJedeSeite = false;  // the day's information on every page
    bool m_bWocheZeigen = false;    // the title names the week
    const CInfoMonitorSettings* m_pMonitor = nullptr;  // not owned

private:
    // The definition's print options for the export.
    void SetDruckOptionen();
    void SortierungAnwenden();
    void SortierungZurueck();
    // A list of the definition, bound to the runtime mask, in HTML output.
    [[nodiscard]] std::unique_ptr<CMaskListe> NeueListe(int zeilenProSeite, bool html) const;
    // The rows of the days from `von` to `bis` into the list.
    void Fuellen(CMaskListe& liste, int von, int bis) const;
    // One page with a section per day of the week from `datum`; `alle`: the
    // page of the whole list. False when the page could not be opened.
    bool ElementSeite(CMaskListe& liste, const CDatum& datum, const CElement* element, bool alle);

    CMask0* m_pMaske = nullptr;  // not owned
    int m_nOption = 0;
    int m_nSortFlags = 0;
    // The runtime mask of the export; the definition lists through it while
    // a page is written and has its own (a window's) back afterwards.
    std::unique_ptr<CMaskeVtr> m_pLaufMaske;
    CMaskeVtr* m_pLauf = nullptr;  // the same, also while it is lent
    class CMaskenLeihe;
    char m_cArt = ' ';  // the kind the mask lists
    // Saved by the constructor, restored by the destructor.
    std::array<std::uint8_t, 6> m_aOptionenVorher{};
    std::int32_t m_nDruckBVorher = 0;
    char m_cMaskArtVorher = ' ';
    std::vector<std::int16_t> m_aSortVorher;
    bool m_bSortGesichert = false;
};
