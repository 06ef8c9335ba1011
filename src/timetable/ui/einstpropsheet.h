#pragma once
// CEinstPropSheet: the editor of one timetable format, a child sheet of the
// format window. It edits a private working copy of the format; only
// "Übernahme" and OK write it back into the edited format and lay out every
// view of it again, Cancel drops it. Its pages, in tab order: General
// (CEinstAlg), Range (CEinstWahl), Layout 1, Layout 2 and the HTML page of
// the school settings (registered with SetInfoSeitenFabrik). Beside the
// pages it keeps up to four field-editor windows in which the headings and
// the lesson field are laid out; they find the sheet in the settings
// object (CDaten::m_pEinstSheet).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QWidget>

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
    // The page becomes the shown one.
    virtual void OnSetActive() {}
};

// What the sheet asks of an open field-editor window.
class IEinstEditorFenster {
public:
    virtual ~IEinstEditorFenster() = default;
    // The edited fields into the sheet's working copy.
    virtual void Commit() = 0;
    // The window closes (without commit).
    virtual void Schliessen() = 0;
};

class CEinstPropSheet final : public QWidget {
    Q_OBJECT
public:
    // The editor slots.
    static constexpr int kEditorSpalten = 0;   // column heading
    static constexpr int kEditorZeilen = 1;    // row heading
    static constexpr int kEditorFeld = 2;      // lesson field
    static constexpr int kEditorTitel = 3;     // single-timetable heading
    // CloseEditors flags.
    static constexpr int kCommit = 1;
    static constexpr int kSchliessen = 2;
    // The page ids (dialogs) and button ids shared by the pages.
    static constexpr int kIdOk = 10049;
    static constexpr int kIdAbbrechen = 10084;
    static constexpr int kIdUebernahme = 10052;
    static constexpr int kIdHilfe = 10074;

    // Opens a field-editor window with a window code (16, 32, 64, 512) and
    // the General page's descriptor; the window registers itself in the
    // sheet's editor slot. Returns it, or null.
    using EditorOeffner = std::function<IEinstEditorFenster*(CEinstPropSheet&, int fensterCode, CFenster&)>;
    static void SetEditorOeffner(EditorOeffner oeffner);
    [[nodiscard]] static const EditorOeffner& GetEditorOeffner();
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
    void Apply();
    // Apply, the editors closed without commit, the format window closed.
    void OkAndClose();
    // The editors closed without commit, the format window closed.
    void Cancel();
    // For every open editor: kCommit its fields into the working copy,
    // kSchliessen its window (the slot is cleared).
    void CloseEditors(int flags);
    // The same for one editor slot.
    void CloseEditor(int slot, int flags);
    [[nodiscard]] int GetEditorKind() const { return EinstEditorArt(m_nZielBits, m_Kopie.GetLayoutCode()); }
    // A new base font: with another character cell every open editor is
    // committed and closed and the working copy is rescaled.
    void OnBaseFontChanged(const CSchrift& alt, const CSchrift& neu);
    // Fits the sheet into its host.
    void FitToParent();
    // An editor window went: its slot is cleared.
    void EditorWeg(const IEinstEditorFenster* editor);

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
    std::array<IEinstEditorFenster*, 4> m_apEditoren{};
    std::array<QWidget*, 6> m_apFormen{};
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
