#pragma once
// The two dialogs of the generation from curricula: the generation dialog
// ("Unterricht bilden" / "Stundentafel bilden") and the subject choice that
// spreads a line's weekly periods over the subjects of a group or pattern.

#include <functional>
#include <optional>
#include <vector>

#include "model/stundentafelbilden.h"

class QDialog;

class CUnterrichtBildenDialoge final : public IUnterrichtBildenDialoge {
public:
    CUnterrichtBildenDialoge();

    std::optional<CUnterrichtBildenWahl> Wahl(bool unterricht, const CStTafel* aktuell) override;
    std::optional<std::vector<int>> Wochenstunden(const CStTafel& tafel, const CFachAuswahl& eintrag) override;

    // How a dialog runs (tests put their own, which may set its controls).
    std::function<int(QDialog&)> m_fnDialog;
};

// The chosen count of a subject-choice cell: the number as an unsigned
// 16-bit value, 0 above 99.
[[nodiscard]] int WochenstundenWahl(const std::string& text);
