#pragma once
// CZrBearbeitung: what the time-grid window edits, without its widgets: a
// working copy of the active time grid, the values of its pages (general,
// breaks, days, substitution) and the save that takes the working copy
// over into the model after the consistency check (OK and Apply). Cancel
// discards the working copy with the object.

#include <functional>
#include <memory>

#include "settings/zrallg.h"
#include "settings/zrpausen.h"
#include "settings/zrtage.h"
#include "settings/zrvtr.h"

class CZeitraster;

class CZrBearbeitung {
    std::unique_ptr<CZeitraster> m_pArbeit;  // first: the pages' values refer to it

public:
    // The right of the database mode to change the time grid.
    static constexpr int kRecht = 240;
    // The database action of taking a time grid over.
    static constexpr int kAktion = 2;
    // The page a failed check keeps the user on.
    enum class Seite { Keine, Allgemein, Tage };

    // Copies the active grid and decides which pages the window shows.
    CZrBearbeitung();
    ~CZrBearbeitung();
    CZrBearbeitung(const CZrBearbeitung&) = delete;
    CZrBearbeitung& operator=(const CZrBearbeitung&) = delete;

    // The general and breaks pages: not in substitution-planning mode.
    [[nodiscard]] static bool MitAllgemein();
    // The days page: not in substitution-planning or Light mode, and only
    // with per-day times or in Ireland.
    [[nodiscard]] static bool MitTage();

    [[nodiscard]] CZeitraster& Arbeit() const { return *m_pArbeit; }
    [[nodiscard]] bool HatRecht() const { return m_bRecht; }

    // The days page's values once the page is shown (null before).
    CZrTage& TageAnlegen();
    [[nodiscard]] CZrTage* Tage() const { return m_pTage.get(); }

    // A general field changed: false (working copy reset, message 10005.1)
    // while an optimisation runs.
    bool FeldAenderung();
    // The working copy becomes a copy of the active grid again; the pages
    // reload their values.
    void Zuruecksetzen();

    // OK and Apply: 1 when the grid was taken over or nothing had changed,
    // 0 when refused (no right, a failed check, a refused database action).
    int SaveZeitraster();
    // After a refused save: the page the check failed on.
    [[nodiscard]] Seite FehlerSeite() const { return m_eFehlerSeite; }

    // The window's busy mark during the take-over (set and cleared).
    std::function<void(bool)> m_fnBeschaeftigt;
    // The pages show the values again after the working copy was reset.
    std::function<void()> m_fnAuffrischen;

    CZrAllg m_Allg;
    CZrPausen m_Pausen;
    CZrVtr m_Vtr;

private:
    std::unique_ptr<CZrTage> m_pTage;
    bool m_bRecht = true;
    Seite m_eFehlerSeite = Seite::Keine;
};
