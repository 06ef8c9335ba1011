#pragma once
// CEinstPropSheet: the editor of one timetable format, a child sheet of the
// format window. It edits a private working copy of the format; only
// "Übernahme" and OK write it back into the edited format and lay out every
// view of it again, Cancel drops it. Its pages, in tab order: General
// (CEinstAlg), Range (CEinstWahl), Layout 1, Layout 2 and the HTML page of
// the school settings (registered with SetInfoSeitenFabrik). Beside the
// pages it keeps up to four field-editor windows in which the headings and
// the lesson field are laid out; they and their control forms find the
// sheet as the current format sheet (SetEinstSheet).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QWidget>

#include "timetable/einstformsicht.h"
#include "timetable/einstsheet.h"
#include "timetable/stp.h"

class CEinstAlg;
class CEinstWahl;
class CFenster;
class CSchrift;
class CStpEinstLayout1;
class CStpEinstLayout2;
class CStpLayout;
class QBoxLayout;
class QTabWidget;

// A page of the sheet that stores its controls into the working copy.
class CEinstSeite : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The controls into the working copy; false when the page refuses.
    virtual bool Store() { return true; }
    // The sheet keeps a page that refused on the user's change of page.
    [[nodiscard]] virtual bool BleibtBeiAblehnung() const { return false; }
    // The page becomes the shown one.
    virtual void OnSetActive() {}
};

class CEinstPropSheet final : public QWidget, public IEinstFormBlatt {
    Q_OBJECT
public:
    // The editor slots.
    static constexpr int kEditorSpalten = IEinstSheet::kSlotSpalte;   // column heading
    static constexpr int kEditorZeilen = IEinstSheet::kSlotZeile;    // row heading
    static constexpr int kEditorFeld = IEinstSheet::kSlotStunde;      // lesson field
    static constexpr int kEditorTitel = IEinstSheet::kSlotTitel;     // single-timetable heading
    // CloseEditors flags.
    static constexpr int kCommit = CEinstEditor::kCommit;
    static constexpr int kSchliessen = CEinstEditor::kSchliessen;
    // The page ids (dialogs) and button ids shared by the pages.
    static constexpr int kIdOk = 10049;
    static constexpr int kIdAbbrechen = 10084;
    static constexpr int kIdUebernahme = 10052;
    static constexpr int kIdHilfe = 10074;

    // Makes the HTML page of the sheet (the school settings' page).
    using InfoSeitenFabrik = std::function<CEinstSeite*(CEinstPropSheet&, QWidget* eltern)>;
    static void SetInfoSeitenFabrik(InfoSeitenFabrik fabrik);

    // The pages and the working copy; the sheet becomes the current format
    // sheet of the settings object.
    explicit CEinstPropSheet(QWidget* host);
    // Destroying the sheet runs Cancel's closing of the editors.
    ~CEinstPropSheet() override;

    // Takes the edited format and its layout from the settings object and
    // copies the format (field lists included) into the working copy.
    // False when no format is being edited.
    bool OnInitDialog();
    // "Übernahme": see EinstUebernahme; the open editors are committed
    // first and stay open.
    void Apply() override;
    // Apply, the editors closed without commit, the format window closed.
    void OkAndClose();
    // The editors closed without commit, the format window closed.
    void Cancel();
    // For every open editor: kCommit its fields into the working copy,
    // kSchliessen its window (the editor leaves its slot at once).
    void CloseEditors(int flags);
    // The same for one editor slot.
    void CloseEditor(int slot, int flags);
    [[nodiscard]] int GetEditorKind() const { return EinstEditorArt(m_nZielBits, m_Kopie.GetLayoutCode()); }
    // A new base font: with another character cell every open editor is
    // committed and closed and the working copy is rescaled.
    void OnBaseFontChanged(const CSchrift& alt, const CSchrift& neu);
    // Fits the sheet into its host.
    void FitToParent();
    // What the field editors and their control forms ask of the sheet.
    [[nodiscard]] CStp& Arbeitskopie() override { return m_Kopie; }
    [[nodiscard]] std::uint8_t ZielBits() const override { return m_nZielBits; }
    [[nodiscard]] CEinstEditor* GetEditor(int slot) const override;
    void SetEditor(int slot, CEinstEditor* editor) override;
    // The edited format (the working copy while none is edited).
    [[nodiscard]] CStp& GetFormat() override { return m_pStp != nullptr ? *m_pStp : m_Kopie; }
    [[nodiscard]] IEinstSicht* GetEditorSicht() override { return m_pEditorSicht; }
    void SetForm(int slot, CEinstFormBasis* form) override;

    [[nodiscard]] CStp& Kopie() { return m_Kopie; }
    [[nodiscard]] const CStp& Kopie() const { return m_Kopie; }
    [[nodiscard]] CStp* GetStp() const { return m_pStp; }
    [[nodiscard]] CStpLayout* GetLayout() const { return m_pLayout; }
    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    [[nodiscard]] CEinstAlg& Allgemein() const { return *m_pAllgemein; }
    [[nodiscard]] CEinstWahl& Bereich() const { return *m_pBereich; }
    [[nodiscard]] CStpEinstLayout1& Layout1() const { return *m_pLayout1; }
    [[nodiscard]] CStpEinstLayout2& Layout2() const { return *m_pLayout2; }
    [[nodiscard]] CEinstSeite* Info() const { return m_pInfo; }

    // The open editors and the control forms of the editors (set and
    // cleared by them).
    std::array<CEinstEditor*, 4> m_apEditoren{};
    std::array<CEinstFormBasis*, 6> m_apFormen{};
    // The editor view of the window whose control form is being made.
    IEinstSicht* m_pEditorSicht = nullptr;
    std::uint8_t m_nZielBits = 0;
    // Closes the format window; without one the sheet's window closes.
    std::function<void()> m_fnFensterSchliessen;

protected:
    // F1: the help topic of the focused control on the shown page.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void SeiteGewechselt(int neu);
    bool SeiteSpeichern(QWidget* seite);
    void FensterSchliessen();

    CStp m_Kopie;
    CStp* m_pStp = nullptr;
    CStpLayout* m_pLayout = nullptr;
    QTabWidget* m_pSeiten = nullptr;
    CEinstAlg* m_pAllgemein = nullptr;
    CEinstWahl* m_pBereich = nullptr;
    CStpEinstLayout1* m_pLayout1 = nullptr;
    CStpEinstLayout2* m_pLayout2 = nullptr;
    CEinstSeite* m_pInfo = nullptr;
    int m_nAktuell = -1;
    bool m_bSchliesst = false;
};

// The OK, Cancel, "Übernahme" and Help buttons of a page, appended to the
// layout and bound to the page's handlers.
void EinstSeitenKnoepfe(QWidget& seite, QBoxLayout& layout, const std::function<void()>& ok,
                        const std::function<void()>& abbrechen, const std::function<void()>& uebernahme,
                        const std::function<void()>& hilfe);
