#pragma once
// The exam conflicts window "Kurskonflikte": the frame CKlausurResultsWnd
// with its toolbar "TB_Kr" (course cancellations) and the conflict list
// beside the student pane. It is opened for the chosen exams, from the
// planning window (mode 0) or from the exam matrix (mode 1); opening it
// again brings the open one to the top and recomputes it. It keeps its
// rectangle and the width of the list in the views file's section
// "Klausurkonflikte".

#include <optional>

#include "document/ui/rechteckrahmen.h"
#include "exams/ui/examsleisten.h"

class CKlausurListe;
class CKlausurResultsDetails;
class CKlausurResultsView;
class CReportView;

class CKlausurResultsWnd : public CRechteckRahmen {
    Q_OBJECT
public:
    static constexpr int kToolbar = toolbarressource::kKlausurKonflikte;
    static constexpr int kEinstellungen = 34070;
    // The answer of an open conflicts window to 0x8008 and 0x8013.
    static constexpr std::intptr_t kAntwort = 19275;
    static constexpr std::uint32_t kNachrichtOeffnen = 0x8008;
    static constexpr std::uint32_t kNachrichtNeu = 0x8013;
    static constexpr std::uint32_t kNachrichtSchliessen = 0x800E;
    static constexpr int kStandardBreiteListe = 200;

    CKlausurResultsWnd(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // Writes the width of the list pane.
    ~CKlausurResultsWnd() override;

    // Toolbar, panes and title; false when the toolbar or the panes could
    // not be made. The panes take the list and compute its rows.
    bool OnCreateClient(CKlausurListe& liste);

    [[nodiscard]] CKlausurResultsView* GetListe() const { return m_pListe; }
    [[nodiscard]] CKlausurResultsDetails* GetDetails() const { return m_pDetails; }
    [[nodiscard]] CKlausurListe* GetKlausurListe() const { return m_pKlausurListe; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    [[nodiscard]] bool LeisteSelbstFreigeben() const override { return true; }
    void DokumentSchliesst() override;

protected:
    bool event(QEvent* ereignis) override;

private:
    // The pane the commands go to.
    [[nodiscard]] CReportView* AktivePane() const;

    CKlausurListe* m_pKlausurListe = nullptr;
    CKlausurResultsView* m_pListe = nullptr;        // panes of the splitter
    CKlausurResultsDetails* m_pDetails = nullptr;
};

// Opens the conflicts window for the chosen exams of the document's list in
// the mode (0 from the planning window, 1 from the exam matrix). When one is
// open it comes to the top and recomputes; then null.
CKlausurResultsWnd* OpenKlausurKonflikte(int modus);

// Registers the frame class.
void KlausurKonflikteAnmelden();
