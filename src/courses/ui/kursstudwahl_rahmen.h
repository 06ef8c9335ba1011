#pragma once
// The course-student choice window "Kurs-Studenten-Wahl": its frame
// CChildFrameKursStudWahl with toolbar 4910 (the grade combo box in place
// of 34052, the class combo box in place of 34034) and two panes one above
// the other: the form CKSWForm and, below it, the course detail form
// showing the alternative under the cursor. Opened through the descriptor "Kw" by command befehl::kKswBefehl;
// a second opening only brings it to the front.

#include <memory>
#include <optional>
#include <string_view>

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "courses/ui/filterrahmen.h"
#include "document/kursstudwahl_fenster.h"

class CBefehlsWeg;
class CKSWForm;
class CKursDetailForm;

class CChildFrameKursStudWahl : public CFilterRahmen, public IKursStudWahlRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKursStudWahl";
    static constexpr int kJahrgangCombo = 34052;
    static constexpr int kKlassenCombo = 34034;
    static constexpr int kAlternative = 34109;
    static constexpr int kFixieren = 34120;
    static constexpr int kAnsichtFixiert = 34013;
    static constexpr int kFensterbreite = 34051;
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kUndoListe = befehl::kAenderungsListe;
    static constexpr int kErstes = befehl::kErstesElement;
    static constexpr int kVorheriges = befehl::kVorherigesElement;

    CChildFrameKursStudWahl(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKursStudWahl() override;

    bool OnCreateClient();
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void DokumentSchliesst() override;

    // ---- IKursStudWahlRahmen (message 0x8005) ----
    void KurseNeu() override;

    [[nodiscard]] CKSWForm* GetForm() const { return m_pForm; }
    // The lower pane: the place the course detail form takes.
    [[nodiscard]] CKursDetailForm* GetDetailForm() const { return m_pDetail; }

    // 34051: the window as wide as the grid's shown columns.
    void FitWindowWidth();

private:
    // Another grade or class in the filter: the courses load again.
    void FilterGewechselt() override { KurseNeu(); }

    CFensterKursStudWahl& m_rFenster;

    // The descriptor is its school\'s: a frame kept beyond the school leaves

    // it alone.

    std::weak_ptr<const void> m_Schule;
    CKSWForm* m_pForm = nullptr;        // upper pane
    CKursDetailForm* m_pDetail = nullptr;  // lower pane
};

// Registers the frame class, the opener of "Kw" and command befehl::kKswBefehl.
void KursStudWahlRahmenAnmelden(CBefehlsWeg& weg);
