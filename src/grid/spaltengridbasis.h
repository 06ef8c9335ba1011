#pragma once
// CSpaltenGridBasis: what the column-grid views (one record per row, one
// field per column) share, without the screen: the field model (up to 80
// fields with heading, help id, width, grid column, format and flags), the
// mapping between records and grid rows with the new-record row, the
// marker column, the named settings of the view with its column keys
// ("ColOrder", "ColWidths", "ColsActive", "Col" + field, each followed by
// the setting name), the keyboard cell commands, the heading sort of the
// fixed columns, the move rule of rows and columns, the column menu's
// entries, and the print range. It works on the grid store it is given;
// the view widget derives from it and adds the window side.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/griddrucklayout.h"
#include "grid/gridkern.h"
#include "grid/einstellungsbesitzer.h"
#include "grid/gridsichtbasis.h"

class CSpaltenGridBasis : public CGridSichtBasis, public IEinstellungsBesitzer {
public:
    static constexpr int kMaxFelder = 80;
    static constexpr int kStandardBreite = 500;     // twips
    static constexpr std::uint32_t kStandardText = 0x000000;
    static constexpr std::uint32_t kStandardHintergrund = 0xFFFFFF;
    static constexpr std::string_view kAnfaengerName = "DefaultAnfaenger";

    CSpaltenGridBasis();
    virtual ~CSpaltenGridBasis();

    [[nodiscard]] CGridEinstellungen& Speicher() const { return *m_pSpeicher; }

    // ---- the subclass's part ----
    virtual void InitFields() = 0;
    [[nodiscard]] virtual char GetColumnKind(int spalte) const = 0;
    virtual bool DeleteRecord(int satz) = 0;
    virtual void AssignElements(int zeile, int spalte) = 0;
    [[nodiscard]] virtual int GetKindColumn(char art) const = 0;

    // ---- the opening steps without the window ----
    // Settings section, current setting, column keys and formats loaded,
    // the grid built, headings written and formats applied; a first opening
    // writes the setting at once.
    void Aufbauen();

    // ---- fields and rows ----
    void SetColCount(int n);
    void SetColLocked(int feld, bool gesperrt);
    [[nodiscard]] int FieldOfColumn(int spalte) const;
    [[nodiscard]] int RecordOfRow(int zeile) const;
    void SetRecordCount(int n);
    void Renumber();
    void WriteHeadings();
    void ApplyFormats();
    void ColourColumns();
    void ApplyColWidths();
    void ReloadFormats();
    void ApplyColumnFormats(const std::vector<CSchrift>& formate, const std::vector<int>& gezeigt);
    void SetCellGlyph(int zeile, int spalte, std::string_view schrift, std::string_view text, bool fett, int stufe);
    [[nodiscard]] bool IsRecordRowEmpty(int zeile) const;
    // Refuses editing in fixed columns (but in the last row), heading rows
    // and locked fields; otherwise remembers the cell's text.
    void CanEditCell(int zeile, int spalte, bool& abbrechen);
    // The heading text of a field: line 1 of n, or the line of -(n*100+line).
    [[nodiscard]] std::string FeldText(int feld) const;
    // The heading text number and line of a field for the status bar.
    void StatusTextNr(int feld, int& nr, int& zeile) const;

    // ---- settings ----
    void SaveColSettings();
    void LoadColSettings();
    void DeleteColSettings();
    void SaveFormats();
    void LoadFormats();
    void DeleteFormats();
    void OnSaveSettings();
    void OnLoadSettings();
    void SaveSetting(std::string_view name, int nummer) override;
    void SaveSettingAs(std::string_view name) override;
    void SelectSetting(int nummer, std::string_view name) override;
    void DeleteSetting(std::string_view name, int nummer, std::string_view naechsterName, int naechsteNr) override;
    void CreateBeginnerSetting(const std::vector<int>& gezeigt);
    // Everything of the current setting, as when the view closes.
    void AllesSpeichern();
    // The setting's window rectangle is restored by the view; the store's
    // rectangle is current. The combo box of names follows.
    virtual void FensterWiederherstellen() {}
    virtual void FillSettingsCombo() {}

    // ---- commands and events ----
    // Ctrl+C copies; Delete, Ctrl+V and Ctrl+X change unlocked columns only.
    void HandleCellKey(short taste, short shift);
    // The new-record row in the new-entry field's column; the view then edits.
    void OnNew();
    bool OnDelete();
    void OnAfterUserResize(int zeile, int spalte);
    void OnAfterMoveColumn(int spalte, int position);
    void OnBeforeMoveRow(int zeile, int& position) const;
    void OnAfterMoveRow(int zeile, int position);
    void OnAfterSort();
    // A press in a fixed column: a data row becomes current, a heading row
    // sorts by that column. True when it was handled.
    bool OnBeforeMouseDown(int mausZeile, int mausSpalte);
    void OnBeforeRowColChange(int alteZeile, int alteSpalte);
    // Mark follows the row; returns true when the column changed (the view
    // then shows the field's status text and help id).
    bool OnCurrentCellChanged(int neueZeile, int neueSpalte);

    // ---- the column menu ----
    struct MenuEintrag {
        int nId = 0;
        std::string strText;
        bool bHaken = false;
    };
    [[nodiscard]] std::vector<MenuEintrag> SpaltenMenue() const;
    enum class MenuAktion { Nichts, Umgeschaltet, Anpassen, AlleAnpassen, AlleAnInhalt, Auswahl };
    // Field entries toggle at once; the others are the view's to carry out.
    MenuAktion OnColumnMenu(int id);
    // Fits one column to its data (and with `ohneKopf` without its heading)
    // and keeps the width.
    void FitColumn(int spalte, bool ohneKopf);
    // Fits every list column the same way.
    void FitAllColumns(bool ohneKopf);
    // A setting whose column widths were never set fits its columns to
    // their texts once and keeps the widths.
    void StandardBreitenEinpassen();

    // ---- printing ----
    // The print layout from the store with the range (one selected cell:
    // columns 1 .. last, rows 1 .. last record) and the marker flag.
    [[nodiscard]] GridDruckLayout DruckLayoutVorbereiten();
    // A confirmed layout: cleaned, kept and written.
    void DruckLayoutUebernehmen(GridDruckLayout layout);

    // ---- fields (as the subclasses set them) ----
    std::string m_strAbschnitt;
    int m_nFelder = 0;
    std::array<int, kMaxFelder> m_aBreite{};
    std::array<int, kMaxFelder> m_aSpalte{};
    std::array<int, kMaxFelder> m_aArbeitsSpalte{};
    std::array<CSchrift, kMaxFelder> m_aFormat{};
    std::array<int, kMaxFelder> m_aKopf{};
    std::array<int, kMaxFelder> m_aHilfe{};
    int m_nErsteMenueId = 0;
    std::vector<int> m_aZeileVonSatz;
    std::array<int, kMaxFelder> m_aGesperrt{};
    std::array<int, kMaxFelder> m_aGezeigt{};
    std::array<int, kMaxFelder> m_aVerfuegbar{};
    int m_nSaetze = 0;
    int m_nNeuFeld = 0;
    int m_bDruckOption = 0;
    int m_nLetzteSpalte = 0;
    int m_bSortiert = 0;

protected:
    void SpalteBewegen(int von, int nach);
    void NatuerlicheOrdnung();
    void OrdnungHerstellen(const std::array<int, kMaxFelder>& ziel);
    void SpaltenAnwenden();
    [[nodiscard]] const CSchrift* BerichtFormat(int spalte) const override
    {
        return spalte >= 0 && spalte < m_nFelder ? &m_aFormat[static_cast<std::size_t>(spalte)] : nullptr;
    }
    [[nodiscard]] int ErstesListenFeld() const { return m_bMarker ? 1 : 0; }
    void SpaltenSchluessel(class CSpaltenLayout& layout) const;

private:
    std::unique_ptr<CGridEinstellungen> m_pSpeicher;
};
