#pragma once
// CPDlgSynchro: a planning window's side of the link with the partner
// program. While the window is open (and again when it is activated) it is
// the link's planning dialog: it gives the link the grid's mode, current
// lesson and row names, keeps the slot codes the partner sends for the
// rows' elements and lets the window show the refresh button.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planning/synchroplanung.h"

class CElement;
class CPDlg;

class CPDlgSynchro final : public ISynchroPlanung {
public:
    // `knopf` shows the window's refresh button (none: nothing to show).
    CPDlgSynchro(CPDlg& grid, std::function<void()> knopf);
    // Leaves the link's register when it is still the registered one.
    ~CPDlgSynchro() override;
    CPDlgSynchro(const CPDlgSynchro&) = delete;
    CPDlgSynchro& operator=(const CPDlgSynchro&) = delete;

    // Becomes the link's planning dialog and announces the window.
    void Anmelden();

    [[nodiscard]] bool DialogFlag() const override;
    CUnt* GetFirstUnt() override;
    [[nodiscard]] std::vector<std::string> ZeilenNamen(char art) const override;
    int FindeZeile(const std::string& name, char art) override;
    void SetZellCode(int zeile, int eintrag, int welcher, std::uint8_t code) override;
    void NeuZeichnen() override;
    bool AktuelleZelle(std::uint8_t& besetzt, std::uint8_t& verabredung) const override;
    void MeldungAnhaengen(const std::string& text) override;
    void AktualisierenKnopf() override;

    // The codes the partner gave the element at the time-grid entry:
    // arrangement first, occupied second (0: none).
    [[nodiscard]] std::pair<std::uint8_t, std::uint8_t> ZellCode(const CElement* element, int eintrag) const;

private:
    CPDlg& m_Grid;
    std::function<void()> m_fnKnopf;
    std::map<std::pair<const CElement*, int>, std::pair<std::uint8_t, std::uint8_t>> m_Codes;
};
