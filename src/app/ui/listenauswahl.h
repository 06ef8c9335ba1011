#pragma once
// The report catalogue window (command befehl::kListenAuswahl, "Listenauswahl"): an outline
// of the printable lists and statistics that have no window of their own
// (report/listenkatalog.h). The user prints or previews the chosen entry
// with the usual print commands, or double-clicks it to see it in a
// timetable-lists window (app/ui/stplisten.h); a double-click on a heading
// collapses or expands it. Only one catalogue is open at a time: the
// command first asks the open windows, and an open catalogue answers by
// coming to the front. Its rectangle is kept across runs in
// "ListWin"/"WinSize" of the views file; nothing of it reaches the data
// file.

#include <memory>
#include <optional>
#include <vector>

#include "document/ui/rechteckrahmen.h"
#include "document/fenster.h"
#include "model/elementptrliste.h"
#include "report/listenkatalog.h"
#include "report/ui/reportview.h"

class CChildFrameListenAuswahl;
class CVSFlexGridEx;

class CListenAuswahlForm : public CReportView {
    Q_OBJECT
public:
    // The probe of an open catalogue: message 0x8008 with this lParam.
    static constexpr std::uint32_t kSuchNachricht = 0x8008;
    static constexpr std::intptr_t kSuchKennung = 0x5253;
    // The view code the catalogue gives the settings object while active.
    static constexpr std::int32_t kAnsichtsCode = 0x21001;
    // The pictures of heading and entry rows.
    static constexpr int kBildUeberschrift = 4952;
    static constexpr int kBildEintrag = 4953;

    explicit CListenAuswahlForm(QWidget* parent = nullptr);
    ~CListenAuswahlForm() override;

    // Builds the catalogue and fills the grid; the second row is current.
    void OnInitialUpdate();
    void BuildKatalog();
    void FillGrid();

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] const std::vector<std::unique_ptr<CListenEintrag>>& Eintraege() const { return m_Eintraege; }
    // The entry of a row; null when there is none.
    [[nodiscard]] const CListenEintrag* EintragVonZeile(int zeile) const;
    // The entry of the selected row.
    [[nodiscard]] const CListenEintrag* AktuellerEintrag() const;

    // Makes the report of a report entry (options dialog first); 1 when the
    // view has it. An HTML choice writes the pages at once and gives 0.
    int ErstelleBericht(const CListenEintrag& eintrag);
    // Makes the list of a timetable-format entry; 1 when the view has it.
    int ErstelleFormatListe(const CListenEintrag& eintrag);
    // The entry made by the one or the other.
    int Erstelle(const CListenEintrag& eintrag);

    void FilePrint() override;
    void FilePrintPreview() override;
    // Print and preview only for an entry that is no heading.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // A double-click on the row: a heading collapses or expands, an entry
    // opens in a timetable-lists window (or is written as HTML).
    void OnDblClick(int zeile);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CVSFlexGridEx* m_pGrid;  // owned by the view
    std::vector<std::unique_ptr<CListenEintrag>> m_Eintraege;
    CElementPtrListe m_Liste;
    bool m_bFormatHtml = false;  // the last format list was started as HTML
};

class CFensterListenAuswahl final : public CFenster {
public:
    // Default normal position.
    static constexpr int kX = 100;
    static constexpr int kY = 100;
    static constexpr int kBreite = 300;
    static constexpr int kHoehe = 250;

    CFensterListenAuswahl();
    // Makes the window; it takes its first position from the descriptor
    // (or from "ListWin"/"WinSize") and then has no descriptor.
    void Open(int argument) override;
    [[nodiscard]] CChildFrameListenAuswahl* GetRahmen() const { return m_pRahmen; }

private:
    CChildFrameListenAuswahl* m_pRahmen = nullptr;
};

class CChildFrameListenAuswahl final : public CRechteckRahmen {
    Q_OBJECT
public:
    CChildFrameListenAuswahl(CHDoc& doc, const CHorixDocTemplate& vorlage);

    [[nodiscard]] CListenAuswahlForm* Form() const;

protected:
    // The probe of an open catalogue: the window comes to the front and
    // answers.
    bool event(QEvent* ereignis) override;
};

// Command befehl::kListenAuswahl: brings an open catalogue to the front or opens one.
void ListenAuswahlOeffnen();
// Registers the frame and view classes of the catalogue and of the
// timetable-lists window.
void ListenAuswahlAnmelden();
