#pragma once
// The Finnish period planning window (command befehl::kFpaBefehl, descriptor "Fp"): the
// frame CFpaChildFrm with its toolbar (assign, delete, copy a day, form the
// periods) and two panes side by side - the source times with their target
// times on the left, the week grid of the period timetables on the right.

#include <string_view>
#include <optional>

#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"
#include "calendar/fensterfpa.h"

class CBefehlsWeg;
class CFpaLDlg;
class CFpaRDlg;

class CFpaChildFrm : public CHorixMDIChildWnd, public IFpaAnsichten {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CFpaChildFrm";
    static constexpr int kZuordnen = 31074;
    static constexpr int kLoeschen = 31075;
    static constexpr int kTagKopieren = 31076;
    static constexpr int kPeriodenBilden = 31077;
    static constexpr int kVorschau = befehl::kSeitenansicht;
    static constexpr int kDrucken = befehl::kDrucken;

    CFpaChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CFpaChildFrm() override;

    // Title, toolbar and the two panes; false when the toolbar or the panes
    // could not be made.
    bool OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    // Command 31076: the copy dialog, then the copy.
    void OnTagKopieren();
    // Command 31077: forming the periods under the wait pointer.
    void OnPeriodenBilden();

    // IFpaAnsichten.
    void LinksFuellen() override;
    void RechtsFuellen() override;
    void SetBeschaeftigt(bool beschaeftigt) override;

    [[nodiscard]] CFpaLDlg* Links() const { return m_pLinks; }
    [[nodiscard]] CFpaRDlg* Rechts() const { return m_pRechts; }
    // The open window, or null.
    [[nodiscard]] static CFpaChildFrm* Offen();

private:
    CFensterFpa& m_Fpa;
    CFpaLDlg* m_pLinks = nullptr;  // panes of the splitter
    CFpaRDlg* m_pRechts = nullptr;
};

// Registers the frame class, the opener of "Fp" and command befehl::kFpaBefehl.
void FpaRahmenAnmelden(CBefehlsWeg& weg);
// Command befehl::kFpaBefehl: refused with 10088 while the school year has two or more
// periods, else the window opens (only while the first period is active).
void FpaFensterOeffnen();
