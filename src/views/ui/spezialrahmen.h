#pragma once
// The twelve child frames with an arrangement of their own: absences,
// events, substitutions, reductions, stand-by duties, break supervision,
// calendar, day texts, teacher proposal, substitution planning dialog,
// substitution proposal and period planning. Each
// frame builds its fixed panes (placeholders until the panes' subsystems
// provide them), keeps its window single (a second open brings the first
// back) and carries its title and toolbar. Ten are made through the
// start-up templates of their class; the teacher-proposal and
// substitution-proposal frames, which have no template of their own there,
// through a template each makes for itself on its first open.

#include <memory>
#include <string_view>

#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"

class CGrid;
class CMask0;
class CPaForm;
class ILeVorschlagSicht;
struct SSpezialArt;

class CMaskeVtr;

class CSpezialRahmen : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CSpezialRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, const SSpezialArt& art, char variante);
    ~CSpezialRahmen() override;

    // 1 when the panes were built, 0 when the window must not be created
    // (the single-instance case, an unknown proposal kind).
    int OnCreateClient();

    [[nodiscard]] std::string_view Klasse() const;
    // The teacher proposal's kind letter ('U', 'P', 'B'); 0 for the others.
    [[nodiscard]] char Variante() const { return m_cVariante; }

    // The stand-by window's day navigation and the substitutions window's
    // proposals for its current substitution (the view "Vv") and its
    // cancel, room and split commands over its marked rows; the other
    // frames leave the commands to the base.
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    // The open frame of the class, or null; the period planning's by its
    // kind ('1' the focus-period planning).
    static CSpezialRahmen* Offen(std::string_view klasse, char variante = 0);
    // The break supervision's form stops following the document.
    void DokumentSchliesst() override;

private:
    // The grid view of the absences, events or reductions mask; null for
    // the other frames (or without a document).
    std::unique_ptr<QWidget> MaskenGrid();
    // befehl::kDrucken and befehl::kSeitenansicht: the frames with a mask's grid print through it,
    // the break supervision prints its plan. False for the other frames.
    bool DruckBefehl(int id);
    // The grid view's commands in the frames with a mask's grid: fields,
    // new, delete, sort, settings, fixing. False (none) for other ids and
    // frames.
    bool MaskenBefehl(int id);
    [[nodiscard]] std::optional<bool> MaskenBefehlFrei(int id) const;
    // The grid view of the frame's mask while the mask lives.
    [[nodiscard]] CGrid* MaskenSicht() const;
    // The substitution mask of the substitutions window while it lives.
    [[nodiscard]] CMaskeVtr* VtrMaske() const;
    // The break supervision: the form knows the grid and the document, keeps
    // the top pane's height in the view definition "Pa" and prints through
    // the frame. Command 32039 opens the teacher proposals for the
    // supervisions (view "Lv", kind 'P').
    void PaPanesVerbinden(CPaForm& form);
    bool PaVorschlag();
    // The stand-by window: its commands 32039, 32045, 32073, 32100, and the close
    // (transfer or question, then the model is emptied).
    bool BerBefehl(int id);
    void BereitschaftSchliessen();
    // The teacher proposals: the form shows the grid's heading, and the
    // grid is the proposal view the lesson windows refresh.
    void VorschlagPanesVerbinden();
    static constexpr int kPaVorschlag = 32039;
    static constexpr int kSchwerpunktSperren = 31121;
    static constexpr int kPaDrucken = befehl::kDrucken;

    const SSpezialArt& m_Art;
    char m_cVariante;  // the teacher proposal's kind letter
    // The mask definition whose runtime mask the grid pane shows, while
    // that runtime mask lives.
    CMask0* m_pMaske0 = nullptr;
    std::weak_ptr<const int> m_pMaskeLebt;
    // The proposal window's view while it lives (registered with the views
    // manager).
    std::unique_ptr<ILeVorschlagSicht> m_pVorschlagSicht;
};

// The open functions. Each brings an open window of its kind to the top
// instead of making a second (the substitutions window always creates);
// the frame or null.
CSpezialRahmen* AbsenzFensterOeffnen();
CSpezialRahmen* VeranstaltungFensterOeffnen();
CSpezialRahmen* VertretungFensterOeffnen();
CSpezialRahmen* AnrechnungFensterOeffnen();
CSpezialRahmen* VPdlgFensterOeffnen();
// The break supervisions (command befehl::kPausenaufsicht): needs a corridor (message 10130.1
// otherwise) and prepares the supervision data first.
CSpezialRahmen* PausenaufsichtFensterOeffnen();
// Command befehl::kBereitschaft: the stand-by window (brought to the top when open).
CSpezialRahmen* BereitschaftFensterOeffnen();
// The teacher proposals for stand-by duties ('B') or break supervisions
// ('P'): an open proposal window of that kind is refreshed and brought to
// the top, one of another kind makes way for the new one. Null for other
// kinds.
CSpezialRahmen* OpenLehrerVorschlag(char art);
// Argument 1: the focus-period planning, else the period planning.
CSpezialRahmen* PerFinFensterOeffnen(int argument);
// The other frames by class name ("CChildFrameBer", "CChildFramePA",
// "CChildFrameKalender", "CChildFrameKalTagText", "CChildFrameVtrVorschlag",
// "CChildFrameLeVorschlag" with the kind letter 'U', 'P' or 'B').
CSpezialRahmen* SpezialFensterOeffnen(std::string_view klasse, char variante = 0);

// Registers the frame classes with the templates.
void SpezialRahmenAnmelden();
// Takes the registrations back (the interface that made them goes).
void SpezialRahmenAbmelden();
