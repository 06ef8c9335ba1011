#pragma once
// CGridEinstellungen: the named settings of a grid view. A view can keep
// several named layouts of itself ("settings"): which columns are shown and
// how wide, their order, the grid and print fonts, the page layout of its
// printout, the heights of its panes and the window placement. This store
// knows the view's section in the views settings file, the list of setting
// names, which one is current, and the per-setting values common to every
// grid view. Every per-setting key is the key text followed directly by the
// current name ("HeightPane1Default"); the view writes its own keys the
// same way.
//
// The fonts and the page layout are kept in their settings texts (the form
// the font description and the page layout read and write), so that the
// views hand them to those objects.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"

class CGridEinstellungen {
public:
    static constexpr std::string_view kStandardName = "Default";
    static constexpr std::string_view kStandardSchrift = "MS Sans Serif";

    CGridEinstellungen() = default;
    virtual ~CGridEinstellungen() = default;

    void SetSection(std::string_view abschnitt) { m_strAbschnitt = abschnitt; }
    [[nodiscard]] const std::string& GetSection() const { return m_strAbschnitt; }

    // The count, the current name (and entry name) and the current number
    // (the last stored name equal to the entry name; unchanged when none).
    // No stored count gives count 1 and the no-list flag.
    void LoadCurrent();
    // Count, current name, and the entry name under the current number.
    void SaveCurrent() const;
    // Count and current name, and removes the name key of setting n.
    void RemoveName(int n) const;
    // Moves the non-empty names of 1 .. count down to 1, 2, ... in their order.
    void CompactNames() const;
    // After a setting's own keys are gone: compacts the names, counts one
    // setting less and makes the given one current.
    void NachEntfernen(std::string_view naechsterName, int naechsteNr);
    // The non-empty names of 1 .. count; the count becomes their number.
    void LoadNames();

    void LoadPaneHeights();
    void SavePaneHeights() const;
    void DeletePaneHeights() const;
    // A face name always results: "MS Sans Serif" when the text has none.
    void LoadGridFont();
    void SaveGridFont() const;
    void DeleteGridFont() const;
    void LoadDruckFont();
    void SaveDruckFont() const;
    void DeleteDruckFont() const;
    // An empty text stands for the page layout's defaults.
    void LoadDrucker();
    void SaveDrucker() const;
    void DeleteDrucker() const;
    // The rectangle takes `vorgabe`; each stored non-empty edge replaces its edge.
    void LoadWindowRect(const CRect& vorgabe);
    void SaveWindowRect() const;
    void DeleteWindowRect() const;
    // After loading the column count is 9999 and the fixed-columns-on-every-
    // page flag 0, whatever was stored.
    void LoadPrintLayout();
    void SavePrintLayout() const;
    void DeletePrintLayout() const;

    // The key text followed by the current name.
    [[nodiscard]] std::string Schluessel(std::string_view key) const { return std::string(key) + m_strAktName; }

    // ---- Fields ----
    std::string m_strAbschnitt;
    int m_bKeineListe = 0;         // LoadCurrent found no stored count
    std::string m_strGridFont;     // the grid font's settings text
    std::string m_strDruckFont;    // the print font's settings text
    std::string m_strDrucker;      // the page layout's settings text; empty: defaults
    CRect m_Fenster;               // the window rectangle
    // Print layout values; the grid print code interprets them.
    std::int16_t m_nAnzahlSpalten = 0;
    std::int16_t m_nSpaltenBreite = 0;
    int m_nCharSizeX = 0;
    int m_nCharSizeY = 0;
    int m_nDruckBreite = 0;
    int m_bExtendedCell = 0;
    int m_bFixeSpAufJederSeite = 0;
    int m_bSchraegDruck = 0;
    int m_nAnzSpaltenWh = 0;
    int m_bRestrictToPage = 0;
    int m_nAnzahl = 0;             // number of settings
    int m_nAktNr = 1;              // 1-based number of the current setting
    std::string m_strAktName{kStandardName};
    std::string m_strAktEintrag{kStandardName};  // the name SaveCurrent writes and LoadCurrent looks for
    int m_nHoehe1 = 0;
    int m_nHoehe2 = 0;
    int m_nHoehe3 = 0;
    std::vector<std::string> m_aNamen;
};
