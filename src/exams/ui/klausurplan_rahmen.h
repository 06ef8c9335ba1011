#pragma once
// The exam planning window "Klausuren": the frame CChildFrameKlausurPlanung
// with toolbar 4908 (the grade combo in place of 34052, the class combo in
// place of 34034), the exam list left and the editing form right. Opened
// through the descriptor "KP" by command befehl::kKlausurenBefehl; a second opening brings it
// to the front. Its commands create, copy, delete and split exams, show the
// course conflicts, hand the supervisions to substitution planning as
// special duties and set the weekly maximum of exams.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "courses/ui/filterrahmen.h"
#include "exams/ui/examsleisten.h"

class CBefehlsWeg;
class CKlausurListe;
class CKlausurListeView;
class CKlausurplanungView;
class CRahmenSicht;
class QDialog;

class CChildFrameKlausurPlanung : public CFilterRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKlausurPlanung";
    static constexpr int kToolbar = toolbarressource::kKlausurPlanung;
    static constexpr int kJahrgangCombo = 34052;
    static constexpr int kKlassenCombo = 34034;
    static constexpr int kNeu = 34068;
    static constexpr int kLoeschen = 34069;
    static constexpr int kEinstellungen = 34070;
    static constexpr int kKonflikte = 34071;
    static constexpr int kSondereinsaetze = 34073;
    static constexpr int kKopieren = 34076;
    static constexpr int kTeilen = 34077;
    static constexpr int kJahrgangBreite = 60;
    static constexpr int kKlassenBreite = 80;
    // Sent to the main window's tree when the frame goes: the conflicts
    // window and the exam previews close.
    static constexpr std::uint32_t kNachrichtZu = 0x800E;

    CChildFrameKlausurPlanung(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKlausurPlanung() override;

    // Toolbar, filters, list and form; false when the toolbar cannot be made.
    bool OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    [[nodiscard]] bool LeisteSelbstFreigeben() const override { return true; }
    void DokumentSchliesst() override;

    // The combo notifications.
    void OnGradeSelected() override;
    void OnClassSelected() override;
    // How the settings dialog runs; tests answer without showing it.
    void SetDialogAusfuehrung(std::function<int(QDialog&)> fn) { m_fnDialog = std::move(fn); }

    [[nodiscard]] CKlausurListeView* GetListe() const { return m_pListe; }
    [[nodiscard]] CKlausurplanungView* GetForm() const { return m_pForm; }

protected:
    // Pending input taken, then the save question; Cancel keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    // The common start: right 252, pending input, the save question.
    [[nodiscard]] bool Beginnen(bool eingabe, bool frage);
    void Aktualisieren(std::uint32_t hint);
    void Einstellungen();
    void Sondereinsaetze();

    CKlausurListe& m_Liste;
    std::unique_ptr<CRahmenSicht> m_pSicht;  // the document's hints to the panes
    CKlausurListeView* m_pListe = nullptr;  // panes of the splitter
    CKlausurplanungView* m_pForm = nullptr;
    std::function<int(QDialog&)> m_fnDialog;
};

// Registers the frame class, the opener of "KP" and command befehl::kKlausurenBefehl.
void KlausurPlanungAnmelden(CBefehlsWeg& weg);
