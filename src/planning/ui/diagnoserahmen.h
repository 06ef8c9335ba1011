#pragma once
// The planning diagnosis window (command befehl::kDiagnose): its frame
// CChildFrameDiagnose with the view CDiagAnsicht (the check list and the
// defect list side by side), opened through the static descriptor "Di". The
// window exists at most once; opening it again brings it to the front.

#include <string_view>

#include "base/standardbefehle.h"
#include "document/ui/mdichild.h"

class CChildFrameDiagnose : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameDiagnose";
    static constexpr std::string_view kAnsichtKlasse = "CDiagAnsicht";
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kDrucken = befehl::kDrucken;

    CChildFrameDiagnose(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameDiagnose() override;

    // The title, text 16020 line 1.
    void OnCreateClient();
    // Edit/Copy puts the check list on the clipboard; File/Print prints the
    // grid of the view that was active last.
    bool BefehlAusfuehren(int id) override;
};

// Registers the frame and view classes and the opener of "Di".
void DiagnoseFensterAnmelden();
// Command befehl::kDiagnose: message 10025 when every lesson is ignored; otherwise
// opens or activates the window.
void DiagnoseOeffnen();
