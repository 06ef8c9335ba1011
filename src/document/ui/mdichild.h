#pragma once
// CHorixMDIChildWnd: the base of every child frame in the main window's MDI
// area. A frame is made through a document template for the one document
// (CreateNewFrame); it knows both, counts the open frames for the main
// toolbar, and closes without touching the document, which outlives its
// last window. A frame may build its client as a splitter of up to four
// panes sized from its descriptor's pane sizes, and may carry its own
// customisable toolbar whose buttons and docking it keeps in the toolbar
// file under the toolbar's state key.
//
// The frame and its window descriptor know each other: the frame takes its
// placement from the descriptor when it is created and writes placement,
// minimised position and pane sizes back (SaveFensterPos) when it is moved
// or sized, on a layout hint 0x40, before the file is saved and when it is
// destroyed. While a report preview is the active window, key presses do
// not reach any child frame.
//
// CHView: the placeholder view of the templates whose frame does not build
// its own client. It is a view of the document: drawing it refreshes the
// document's title.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "document/befehlsweg.h"
#include "document/hdocansicht.h"

class CFenster;
class CHDoc;
class CToolBarEx;
class QMainWindow;
class QSplitter;
class CHorixDocTemplate;
class QCloseEvent;
class QEvent;
class QMoveEvent;
class QResizeEvent;
class QShowEvent;
class QPaintEvent;
class QRect;

class CHorixMDIChildWnd : public QMdiSubWindow, public IBefehlsZiel {
    Q_OBJECT
public:
    // Commands of every frame.
    static constexpr int kNaechsterPane = 401;
    static constexpr int kVorherigerPane = 402;
    static constexpr int kMaxPanes = 4;
    // The layout hint on which the frame marks its descriptor open and
    // stores its placement.
    static constexpr std::uint32_t kHintFensterZu = 0x40;

    // Flag bits.
    static constexpr std::uint8_t kPanesInZeilen = 0x01;   // panes are rows, else columns
    static constexpr std::uint8_t kCloseIgnorieren = 0x02; // the frame ignores closing
    static constexpr std::uint8_t kOhneToolbar = 0x04;     // the frame has no toolbar of its own

    // Where a button of the frame's own toolbar sends its command.
    enum class ELeiste : std::uint8_t {
        Hauptfenster,            // the way SetLeistenBefehl gives
        Selbst,                  // the frame's own command only
        SelbstSonstHauptfenster  // the frame's own; one it does not run the way SetLeistenBefehl gives
    };

    CHorixMDIChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent = nullptr);
    ~CHorixMDIChildWnd() override;

    [[nodiscard]] CHDoc& GetDocument() const { return m_Doc; }
    [[nodiscard]] const CHorixDocTemplate& GetVorlage() const { return m_Vorlage; }
    [[nodiscard]] std::uint8_t GetFlags() const { return m_nFlags; }
    void SetFlags(std::uint8_t flags) { m_nFlags = flags; }

    // The descriptor the frame was opened for; null when none.
    [[nodiscard]] CFenster* GetFenster() const { return m_pFenster; }
    void SetFenster(CFenster* fenster) { m_pFenster = fenster; }

    // Takes the descriptor before the frame is shown: its stored rectangle
    // becomes the frame's (when it has a size; the descriptor's open flag is
    // cleared), its active flag is cleared, and unless the document is
    // reading or writing its file or stored windows are being reopened, its
    // minimised state is forgotten.
    void PreCreateWindow(CFenster* fenster);
    // Gives the frame the placement it has while it is neither maximised nor
    // minimised. A frame the area maximised when it opened beside a maximised
    // one stays maximised and returns to this placement when restored.
    void SetNormalLage(const QRect& lage);
    // Shows the frame minimised at the descriptor's minimised position when
    // the descriptor says it was minimised; at (-1, -1) the area places it.
    void RestoreMinimized();
    // Writes placement, minimised state and the first four pane sizes (in
    // hundredths of an inch) into the descriptor; nothing in the
    // information display. In database mode the descriptor is queued.
    void SaveFensterPos();
    // Views call it from their update handling: hint 0x40 marks the
    // descriptor open (unless the frame ignores closing) and stores the
    // placement. Returns 0.
    int OnLayoutHint(std::uint32_t hint);

    // Creates the frame's own toolbar from the layout and restores its
    // state; the state key is `stateName` or, without one, the descriptor's
    // key ("TB_" type code ["_" kind letter]). 1, or -1 for an unknown layout
    // (the frame then stays without an own toolbar).
    int CreateToolBar(int ressource, const std::optional<std::string>& stateName = std::nullopt);
    [[nodiscard]] CToolBarEx* GetToolBar() const { return m_pToolBar; }

    // Builds the client as a splitter of the panes (rows when `zeilen`),
    // each starting at the descriptor's stored size in hundredths of an
    // inch (a size of 0 gives the smallest pane); pane `restPane` (the
    // last one when -1) takes what the others leave. False without panes.
    bool CreateSplitter(std::vector<std::unique_ptr<QWidget>> panes, bool zeilen, int restPane = -1);
    [[nodiscard]] QSplitter* GetSplitter() const { return m_pSplitter; }
    // Gives the pane its height (width) in device units; the pane that takes
    // the rest gives or takes the difference, and the pane keeps the size
    // when the frame is resized.
    void SetPaneGroesse(int pane, int pixel);
    // The current pane sizes in hundredths of an inch, 0 for each pane
    // the frame does not have; a frame with panes inside a pane says
    // which sizes it keeps.
    [[nodiscard]] virtual std::array<std::int32_t, kMaxPanes> PaneGroessen() const;
    // Gives the focus to the next (+1) or previous (-1) pane, wrapping.
    void PaneWechseln(int schritt);
    // The frame comes to the front with the focus, restored when minimised.
    void NachVorne();

    // Commands 401 and 402.
    bool BefehlAusfuehren(int id) override;
    // Whether the frame's command is enabled now; no value for commands the
    // frame has no rule for. Printing is off in the information display.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The number of open child frames.
    [[nodiscard]] static int GetRahmenZahl();
    // Called when the first frame opens and when the last one closes (the
    // main frame updates its toolbar then); empty: nothing.
    static void SetToolbarAktualisieren(std::function<void()> fn);
    // How a button of a frame's own toolbar runs its command: the main frame
    // makes the frame the active one and routes the command as a menu
    // command; empty: the frame runs it alone.
    using LeistenBefehlFn = std::function<void(CHorixMDIChildWnd& rahmen, int befehl)>;
    static void SetLeistenBefehl(LeistenBefehlFn fn);
    // True for a frame that enables its toolbar's buttons itself; the
    // others' buttons follow their commands' rules as the menu items do.
    [[nodiscard]] virtual bool LeisteSelbstFreigeben() const { return false; }
    // The frame's document closes: the frame lets go of everything it holds
    // of the document's data now, since the frame itself goes only later.
    // By default nothing.
    virtual void DokumentSchliesst() {}

protected:
    // Where the buttons of the frame's own toolbar send their commands; by
    // default the way SetLeistenBefehl gives.
    void SetLeiste(ELeiste weg) { m_eLeiste = weg; }
    // A button of the frame's own toolbar was pressed: the command goes
    // where SetLeiste says.
    virtual void OnLeistenBefehl(int befehl);
    // Ignored while kCloseIgnorieren is set; otherwise the settings
    // object's frame-closing flag is set while the frame closes, and once it
    // is closed its views are taken off the document.
    void closeEvent(QCloseEvent* event) override;
    // The placement follows into the descriptor; a minimised frame keeps its
    // place at the descriptor's minimised position.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Once the opening code has built the client, the frame grows to what
    // its client needs (MindestGroesse).
    void showEvent(QShowEvent* event) override;

public:
    // A frame smaller than its content's layout needs (its minimum size
    // hint) grows to it, as far as the area allows; a frame that grows
    // with its content (SetWaechstMitInhalt) grows to what the content
    // likes (its size hint, and what the splitter's panes lack of theirs).
    // A maximised or minimised frame keeps its state. A view that learns
    // its size after the opening asks again.
    void MindestGroesse();
    // The frame opens as large as its content likes: a timetable's every
    // row, a grid's every column and first rows.
    void SetWaechstMitInhalt(bool an) { m_bWaechstMitInhalt = an; }

private:
    // The inner window that carries the toolbar around the client.
    QMainWindow& Innenfenster();
    void ToolbarZustandSpeichern() const;
    // After the frame moved or changed its state (not while the document
    // reads or writes its file).
    void OnWindowPosChanged(bool nurBewegt);

    CHDoc& m_Doc;
    const CHorixDocTemplate& m_Vorlage;
    std::uint8_t m_nFlags = kOhneToolbar;
    ELeiste m_eLeiste = ELeiste::Hauptfenster;
    CFenster* m_pFenster = nullptr;       // not owned; outlives the frame
    QMainWindow* m_pInnen = nullptr;      // owned by the frame
    CToolBarEx* m_pToolBar = nullptr;     // owned by the inner window
    QSplitter* m_pSplitter = nullptr;     // owned by the frame's client
    bool m_bWaechstMitInhalt = false;
    QPointer<QObject> m_pPaneStart;       // the start sizes of the panes; owned by the splitter
};

// Gives the splitter's panes these sizes (in device units) whenever it
// gets its room, until the user moves a pane; pane `rest` takes what the
// others leave (a splitter inside a frame's pane).
void SplitterStartGroessen(QSplitter& splitter, const std::vector<int>& groessen, int rest);

class CHView : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // `rahmen` is the frame that is current while the view is made.
    CHView(CHDoc& doc, CHorixMDIChildWnd* rahmen, QWidget* parent = nullptr);
    ~CHView() override;

    [[nodiscard]] CHorixMDIChildWnd* GetRahmen() const { return m_pRahmen; }
    // The document; null once the view was taken off it.
    [[nodiscard]] CHDoc* GetDocument() const { return m_pDoc; }
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // Takes the view off the document (its frame closed; the widget itself
    // goes later).
    void Abmelden();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CHDoc* m_pDoc;
    CHorixMDIChildWnd* m_pRahmen;
};
