#pragma once
// CStpFrm: the header pane of a timetable window, above the grid. It names
// the shown element and lets the planner change it (short-name field with
// its arrows, element kind), shows and moves the shown week or day (date
// field and week arrows), shows the weekly and open hours (or a room's
// capacity), up to three description lines and the selected cell's slot,
// switches the comparison with a second running instance and filters
// overviews. It keeps the frame's window title.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "base/datum.h"
#include "document/hdocansicht.h"
#include "timetable/stpvergleich.h"

class CDatumEdit;
class CElementArtCombo;
class CHDoc;
class CSpinButtonEx;
class CStp;
class CStpDisView;
class CStpEl;
class CStpElementEdit;
class CStpLayout;
class QCheckBox;
class QLabel;

class CStpFrm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // Control ids (also the widgets' object names "c<id>").
    static constexpr int kFilter = 10512;
    static constexpr int kVergleich = 10515;
    static constexpr int kElementSpin = 10463;
    static constexpr int kElement = 10007;
    static constexpr int kBereich = 10185;
    static constexpr int kWoche = 10186;
    static constexpr int kSlot = 10496;
    static constexpr int kDatum = 10184;
    static constexpr int kWochenSpin = 10374;
    static constexpr int kArt = 10767;
    static constexpr int kStunden = 10010;
    static constexpr int kOffen = 10011;
    static constexpr int kBeschreibung1 = 10190;
    static constexpr int kBeschreibung2 = 10189;
    static constexpr int kBeschreibung3 = 10794;
    static constexpr int kBild = 10728;
    // Bitmaps of the picture: with and without comparison data.
    static constexpr int kBildDaten = 1106;
    static constexpr int kBildOhne = 1107;
    static constexpr int kHilfe = 0x1000c;
    static constexpr std::uint32_t kHintElement = 0x4;
    static constexpr std::uint32_t kHintStunde = 0x2;

    // The form of the view's window; it registers with the document (may
    // be null) and becomes the layout's header form.
    CStpFrm(CStpDisView& sicht, CHDoc* doc, QWidget* parent = nullptr);
    ~CStpFrm() override;

    [[nodiscard]] bool IsInitialisiert() const { return m_bInitialisiert; }
    [[nodiscard]] bool HatVergleichsDaten() const { return m_Vergleich.bDaten; }
    // Takes the form off its document.
    void DokumentAbmelden();

    void OnInitialUpdate();
    // Rewrites every text (element, kind, hours, descriptions, dates, slot,
    // titles, buttons).
    void Refresh();
    // The date field, the week arrows and the range texts.
    void DateTexts();
    // Moves the window to the date (weekly formats to its week's first day).
    void SetDate(CDatum datum);
    // The window shows the element: the layout fills it, the view repaints,
    // the form refreshes and the other views hear of it (hint 4).
    void ElementZeigen(CStpEl* element);
    // The kind combo chose the kind; nothing without an element of it.
    void ArtGewaehlt(char art);
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The form became (or stopped being) the frame's active pane.
    void OnActivateView(bool aktiv);
    // A week (or day) step of the arrows.
    void WochenSchritt(int delta);
    // The comparison and filter buttons were pressed.
    void VergleichGedrueckt();
    void FilterGedrueckt();

    // The control of an id (null for none).
    [[nodiscard]] QWidget* Control(int id) const;
    [[nodiscard]] CStpElementEdit& ElementEdit() const { return *m_pElement; }
    [[nodiscard]] const std::string& GetTitel() const { return m_strTitel; }

    // The frame's element commands (base/elementbefehle.h).
    std::function<void(int befehl)> m_fnRahmenBefehl;
    // The frame's title changes.
    std::function<void(const std::string& titel)> m_fnTitel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void StpFrmBauen();
    void VergleichAnmelden();
    [[nodiscard]] CStpLayout& Layout() const;
    [[nodiscard]] CStp& Stp() const;

    CStpDisView& m_Sicht;
    QPointer<CStpDisView> m_pSichtLebt;  // null once the view went
    CHDoc* m_pDoc;
    QCheckBox* m_pFilter = nullptr;       // all controls are owned by the form
    QCheckBox* m_pVergleich = nullptr;
    CStpElementEdit* m_pElement = nullptr;
    QWidget* m_pElementSpin = nullptr;
    QLabel* m_pBereich = nullptr;
    QLabel* m_pWoche = nullptr;
    QLabel* m_pSlot = nullptr;
    CDatumEdit* m_pDatum = nullptr;
    CSpinButtonEx* m_pWochenSpin = nullptr;
    CElementArtCombo* m_pArt = nullptr;
    QLabel* m_pStunden = nullptr;
    QLabel* m_pOffen = nullptr;
    std::array<QLabel*, 3> m_apBeschreibung{};
    QLabel* m_pBild = nullptr;
    // The comparison's view of this form; the layout points to it.
    CStpVergleichsRahmen m_Vergleich;
    bool m_bInitialisiert = false;
    bool m_bRefresh = false;
    bool m_bVertretungsFilter = false;
    std::string m_strTitel;
};
