#pragma once
// CStammdatGrid: the view of the "Alle Stammdaten" window. Five buttons
// above the grid switch between classes, teachers, rooms, subjects and
// students (students not in Light mode); every row is one element, every
// column one entry of the kind's column catalogue. The rules live in
// CStammdatKern; the view turns the grid's events and the window's commands
// into its calls and keeps the document's views informed.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/standardbefehle.h"
#include "document/hdocansicht.h"
#include "grid/ui/spaltengrid.h"
#include "input/stammdatkern.h"

class CFarbButton;
class CFarbMenu;
class CHDoc;
class QComboBox;
class QDialog;
class QMenu;

class CStammdatGrid : public CSpaltenGrid, public IHDocAnsicht {
    Q_OBJECT

public:
    static constexpr int kIdKlasse = 18269;
    static constexpr int kIdLehrer = 18270;
    static constexpr int kIdRaum = 18271;
    static constexpr int kIdFach = 18272;
    static constexpr int kIdStudent = 18274;
    static constexpr int kIdZeitwuensche = 32022;
    static constexpr int kIdVtrRaster = 32056;
    static constexpr int kIdFarbe = 32071;
    static constexpr int kIdSchrift = 32042;
    static constexpr int kIdSonderfunktionen = 35150;
    static constexpr int kIdSpeichernUnter = 35307;
    static constexpr int kIdToolbarAnpassen = 35166;
    static constexpr int kIdRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kErsteSonderId = 35048;
    static constexpr int kKnopfHoehe = 22;

    // The view registers with the document (none: the current one).
    explicit CStammdatGrid(CHDoc* doc = nullptr, QWidget* parent = nullptr);
    ~CStammdatGrid() override;

    // The opening: fields, settings, grid, the class rows.
    void OnInitialUpdate();

    [[nodiscard]] CStammdatKern& Kern() { return m_Kern; }
    [[nodiscard]] char GetArt() const { return m_Kern.GetArt(); }
    // The kind button of a kind letter; null for others.
    [[nodiscard]] CFarbButton* Knopf(char art) const;
    // The drop-down menu of the "Sonderfunktionen" button: the home-room
    // functions of classes and teachers and "Anpassen", built for the kind
    // shown each time it opens. The button itself adjusts the columns.
    [[nodiscard]] QMenu& SonderMenue();
    // The drop-down menu of the settings button: the settings dialog (35162)
    // and saving under a name (35307).
    [[nodiscard]] QMenu& EinstellungsMenue();
    // The tool tip of a heading cell: line 1 of the column's heading text
    // while the setting "ToolTips" is on; empty for none.
    [[nodiscard]] std::string KopfTipp(int spalte) const;

    // Print and preview with the window's page layout and print font.
    void FilePrint() override;
    void FilePrintPreview() override;

    // Switches the kind (the buttons).
    void ArtWaehlen(char art);
    // The frame's box of named settings, filled with the section's names;
    // choosing one applies it.
    void SetEinstellungsCombo(QComboBox* combo);
    void FillSettingsCombo() override;

    // ---- the grid base's part ----
    void InitFields() override;
    [[nodiscard]] char GetColumnKind(int spalte) const override;
    bool DeleteRecord(int satz) override;
    void AssignElements(int zeile, int spalte) override;
    [[nodiscard]] int GetKindColumn(char art) const override;
    void OnCellChanged(int zeile, int spalte) override;
    [[nodiscard]] char GetListenArt() const override { return m_Kern.GetArt(); }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    [[nodiscard]] AnsichtsArt GetAnsichtsArt() const override { return AnsichtsArt::AlleStammdaten; }

    // How a dialog runs (tests put their own).
    std::function<int(QDialog&)> m_fnDialog;
    // How the frame's layout hint is handled (the frame sets it).
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Verbinden();
    void KnoepfeFaerben();
    void OnDoppelklick();
    void OnFarbe();
    void SonderMenueFuellen();
    // The column chooser ("Anpassen").
    void OnSpaltenAnpassen();
    void OnSchrift();
    void ZellWechsel(int alteZeile, int neueZeile);
    void Melden(std::uint32_t hint, CElement* objekt);

    CStammdatKern m_Kern{*this};
    CHDoc* m_pDoc = nullptr;
    std::array<CFarbButton*, 5> m_apKnoepfe{};  // owned by the view
    QMenu* m_pSonderMenue = nullptr;
    std::unique_ptr<CFarbMenu> m_pEinstellungsMenue;
    QComboBox* m_pCombo = nullptr;  // the frame's
    bool m_bBeschaeftigt = false;
};
