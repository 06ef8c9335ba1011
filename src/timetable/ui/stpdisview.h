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
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "base/standardbefehle.h"
#include "document/hdocansicht.h"
#include "timetable/stpnavigation.h"

class CHDoc;
class IStpLayoutSicht;
class QMenu;
class CStp;
class CStpDis;
class CStpEl;
class CStpLayout;
class CReportView;
class CElement;
class CUnt;
class QScrollBar;
class QTimer;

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
    // The view knows the size of its timetable (after its first update).
    std::function<void()> m_fnGroesseBekannt;
    // The frame form shows the new element (set by the frame).
    std::function<void()> m_fnRahmenFormAktualisieren;
    // The frame's own update handling (hint 0x40 stores the placement).
    std::function<void(std::uint32_t hint)> m_fnRahmenUpdate;
    // Closes the window (its format went).
    std::function<void()> m_fnFensterSchliessen;
    // Whether the window is maximised (31026 is off then).
    std::function<bool()> m_fnMaximiert;

    // ---- Popup menu (stpdisview_popup.cpp) ---------------------------------
    // The layout's popup menu with the commands' states; null where the
    // window shows none (the information display).
    [[nodiscard]] std::unique_ptr<QMenu> KontextMenue();
    // Shows the popup menu at a screen point and runs the command chosen.
    void ShowContextMenu(const QPoint& punkt);
    // ---- Printing, preview and HTML copy (stpdisview_druck.cpp) -----------
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kDirektDrucken = 57608;
    static constexpr int kVorschau = befehl::kSeitenansicht;
    // The print job: the print choice, then the printer (a PDF file when no
    // printer is set up) unless the choice wrote HTML.
    void FilePrint();
    // The same job shown in the print preview.
    void FilePrintPreview();
    // 31068: the timetable as HTML on the clipboard, without any dialog.
    void CopyAsHtml();
    // befehl::kKopieren: the whole timetable as a picture of its normal size with its
    // title and footnote texts as plain text on the clipboard; the window's
    // own part of the grid stays as it was.
    void KopierenAlsBild();
    // The hidden report view that runs the window's print jobs (its PDF
    // file and preview signal are reachable here).
    [[nodiscard]] CReportView& DruckSicht();
    // ---- Navigation (stpdisview_navigation.cpp) ----
    // MoveSelection flags.
    static constexpr int kMausKlick = 0x1;
    static constexpr int kOhneAuswahl = 0x2;
    // FitLayout flag: called from a resize.
    static constexpr int kAusResize = 0x1;
    // UpdateScrollBars flag: only the thumbs move.
    static constexpr int kNurPosition = 0x1;
    // A hit of a client point: the visible row and column, the half of
    // the cell (1 upper or left, 2 lower or right), the logical point.
    struct STreffer {
        int zeile = 1;
        int spalte = 1;
        int haelfte = 1;
        int achse = -1;  // minute mode: minutes from the window's start along the time axis
        QPoint logisch;
    };
    // The grid fitted into the client area, at most three fits.
    void FitLayout(int flags);
    // The scroll bar's height in logical units, measured once; then fits.
    void MeasureScrollBar();
    void UpdateScrollBars(int flags);
    void ResetScrollBars();
    [[nodiscard]] STreffer HitTest(QPoint punkt) const;
    void MoveSelection(int zeilenDelta, int spaltenDelta, const STreffer* klick, int flags);
    void SelectCell(int zeile, int spalte);
    // The lesson's elements at the slot become the current ones; true when
    // a current element or the current lesson changed.
    bool SetAktFromUnt(CUnt* unt, int stunde, int option);
    bool PickAktElement(const std::vector<CElement*>& liste, int option);
    [[nodiscard]] QScrollBar* GetScrollBar(Qt::Orientation richtung) const;
    // Whether the window's frame is the active one (the collected hints go
    // out after the next drawing only then); without it the view asks
    // whether its format is the program's current one.
    std::function<bool()> m_fnRahmenAktiv;
    // ---- Drag and drop (stpdisview_ziehen.cpp) ----
    // The drag begins: the drag flag, the drag record of the placed lesson
    // and its picture (the drop source's callback).
    void ZiehBildErzeugen();
    // Minute timetable (stpdisview_minuten.cpp): a scroll bar along the
    // minute axis (CStpLayout's scroll codes); the view is repainted after a
    // move.
    void OnMinuteScroll(int code, int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // The size of the timetable's normal form (every column and row of the
    // layout, device pixels); invalid before the first update.
    [[nodiscard]] QSize NormalGroesse() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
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
    // Hint 0x200: the shown range follows the current day.
    void AktDatumFolgen(bool& neuZeichnen);

    CStp& m_Stp;
    CHDoc* m_pDoc;
    std::unique_ptr<CStpLayout> m_pLayout;
    std::unique_ptr<CStpDis> m_pDis;
    std::uint32_t m_nFolgen = 0;
    bool m_bInitialisiert = false;
    bool m_bFormatWeg = false;
    bool m_bMinutenModus = false;
    CStpEl* m_pLetztesElement = nullptr;

    // What the layout asks of this window (stpdisview_popup.cpp).
    class CLayoutSicht;
    std::unique_ptr<IStpLayoutSicht> m_pLayoutSicht;
    void LayoutSichtAnmelden();
    bool PopupBefehl(int id);
    [[nodiscard]] std::optional<bool> PopupBefehlFrei(int id) const;
    // Printing: the report view of the jobs and the print choice joined once.
    CReportView* m_pDruckSicht = nullptr;  // a hidden child
    bool m_bDruckAngeschlossen = false;
    void DruckAnschliessen();
    void DruckAusfuehren(bool vorschau, bool direkt);
    // Navigation and drag and drop.
    // The scroll bars and the drag delay's timer; drops are accepted.
    void NavigationAnlegen();
    void ScrollAktion(Qt::Orientation richtung, int aktion);
    void NoteScrollBars(bool& horizontal, bool& vertikal, int& unten, int& rechts) const;
    void ResizeVerarbeiten(QSize neu);
    void SchriftSkalieren(int hoehe);
    // Sends the hints collected by selecting cells (after a drawing).
    void ZeichnenRundruf();
    // Hint 0x1: a current lesson not placed at the current slot makes its
    // first placement's slot current (and adds 0x2).
    void LektionsStundeSetzen(std::uint32_t& hint) const;
    // Hint 0x2: the selection moves to the current slot's cell.
    void AktStundeFolgen(bool& neuZeichnen);
    void StarteZiehen();
    QScrollBar* m_pHBar = nullptr;
    QScrollBar* m_pVBar = nullptr;
    int m_nScrollHoehe = 0;
    CStpResizeWaechter m_ResizeWaechter;
    bool m_bResizeLaeuft = false;
    bool m_bSkalierung = false;
    bool m_bRuhig = true;
    QSize m_VorigeGroesse;
    int m_nHoehenAenderung = 0;
    bool m_bZiehBereit = false;
    QRect m_QuellRechteck;
    QTimer* m_pZiehTimer = nullptr;  // the drag delay; a child of the view
};
