#pragma once
// CStpDisView: the grid pane of a timetable window. It owns the layout of
// its format, lays it out for its client area, fills and draws it, follows
// the program's current element through the document's view updates and
// routes the timetable's popup commands. Its printing half is the core
// CStpDis it holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QSize>
#include <QWidget>

#include "document/hdocansicht.h"

class CHDoc;
class CStp;
class CStpDis;
class CStpEl;
class CStpLayout;

class CStpDisView final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // Hint bits of the document's view updates.
    static constexpr std::uint32_t kHintLektion = 0x1;
    static constexpr std::uint32_t kHintStunde = 0x2;
    static constexpr std::uint32_t kHintElement = 0x4;
    static constexpr std::uint32_t kHintFensterZustand = 0x40;
    static constexpr std::uint32_t kHintDatum = 0x200;
    static constexpr std::uint32_t kHintStpAktiv = 0x800;
    static constexpr std::uint32_t kHintPlatzierungen = 0x2000;
    static constexpr std::uint32_t kHintZeitraum = 0x8000;
    // Follow bits: set while the view has the focus.
    static constexpr std::uint32_t kFolgenElement = 0x1;
    static constexpr std::uint32_t kFolgenZeichnen = 0x2;
    // The view's own commands.
    static constexpr int kNormalform = 31026;
    static constexpr int kHtmlKopieren = 31068;
    // Help topics of the window.
    static constexpr int kHilfe = 0x1000d;
    static constexpr int kHilfeMinuten = 0x1000e;

    // A view of the format in a window; it registers with the document
    // (may be null) and joins the format's views.
    CStpDisView(CStp& stp, CHDoc* doc, QWidget* parent = nullptr);
    ~CStpDisView() override;

    [[nodiscard]] CStp& GetStp() const { return m_Stp; }
    [[nodiscard]] CStpLayout& GetLayout() const { return *m_pLayout; }
    [[nodiscard]] CStpDis& GetDis() const { return *m_pDis; }
    [[nodiscard]] bool IsInitialisiert() const { return m_bInitialisiert; }
    // The format was deleted while the view lived: the view does nothing
    // more and must not reach the format or the layout.
    [[nodiscard]] bool IsFormatWeg() const { return m_bFormatWeg; }
    // Takes the view off its document (its frame goes with the document).
    void DokumentAbmelden();
    [[nodiscard]] std::uint32_t GetFolgen() const { return m_nFolgen; }

    // Builds the layout from the format, fits it to the client area and
    // fills it; updates are taken from now on.
    void OnInitialUpdate();
    // The document's view update.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The current element changed; `vorher` is the element the layout
    // showed when the update began.
    void OnAktElementChanged(CStpEl* vorher, bool& neuZeichnen);
    // The window gains the focus: current elements for K, L and R, the
    // shown element current; false while another focus handling runs.
    bool FokusErhalten();
    void FokusVerloren();

    // The view's commands and their enabling; no value for commands that
    // are not the timetable's.
    bool Befehl(int id);
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const;

    // 31026: every row and column of a single timetable fully visible;
    // the window grows (or shrinks) to the grid's needed size.
    void ShowNormalform();
    // The needed size of the whole grid (0.01 inch); the layout wants and
    // shows all rows and columns from the first.
    QSize CalcNormalSize();

    // The frame grows by the difference (device units); without it the view
    // resizes itself.
    std::function<void(QSize zuwachs)> m_fnNormalGroesse;
    // The frame form shows the new element (set by the frame).
    std::function<void()> m_fnRahmenFormAktualisieren;
    // The frame's own update handling (hint 0x40 stores the placement).
    std::function<void(std::uint32_t hint)> m_fnRahmenUpdate;
    // Closes the window (its format went).
    std::function<void()> m_fnFensterSchliessen;
    // Whether the window is maximised (31026 is off then).
    std::function<bool()> m_fnMaximiert;

    // Minute timetable (stpdisview_minuten.cpp): a scroll bar along the
    // minute axis (CStpLayout's scroll codes); the view is repainted after a
    // move.
    void OnMinuteScroll(int code, int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Fits the layout to the client area (0.01 inch, y upwards).
    void LayoutAnpassen();
    // The layout shows the current element of its kind unless the format
    // fixes it; true when it switched.
    bool FolgeAktElement();
    // Kind fixed: a current lesson without the shown element makes its first
    // element of the format's kind current.
    void StpDisLektionFolgen(std::uint32_t hint, bool& neuZeichnen);

    CStp& m_Stp;
    CHDoc* m_pDoc;
    std::unique_ptr<CStpLayout> m_pLayout;
    std::unique_ptr<CStpDis> m_pDis;
    std::uint32_t m_nFolgen = 0;
    bool m_bInitialisiert = false;
    bool m_bFormatWeg = false;
    bool m_bMinutenModus = false;
    CStpEl* m_pLetztesElement = nullptr;
};
