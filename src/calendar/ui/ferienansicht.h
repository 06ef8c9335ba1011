#pragma once
// CViewFerien: the upper pane of the holidays window, the holiday list with
// its five edit boxes and "Löschen". It shows the calendar pane's working
// copies of the holidays; nothing reaches the program's holiday list until
// the pane takes them over. Closing with unsaved list changes asks whether
// to take them over.

#include <array>
#include <functional>
#include <memory>

#include "calendar/ferienliste.h"
#include "document/hdocansicht.h"
#include "report/ui/reportview.h"

class CHDoc;
class CSchuljKalenderFerien;
class CVSFlexGridEx;
class QLineEdit;
class QPushButton;

class CViewFerien : public CReportView, public IHDocAnsicht, private IFerienListeQuelle {
    Q_OBJECT
public:
    static constexpr int kIdGrid = 18001;
    static constexpr int kIdLoeschen = 18068;
    static constexpr int kHilfeKontext = 0x2138E;
    static constexpr int kTasteEntf = 46;
    static constexpr int kDbTabelle = 3;  // the database table of the holidays

    explicit CViewFerien(QWidget* parent = nullptr);
    ~CViewFerien() override;

    // The calendar pane below, whose holiday copies the list shows.
    void SetKalender(CSchuljKalenderFerien* kalender) { m_pKalender = kalender; }
    void SetDokument(CHDoc* doc);

    void OnInitialUpdate();
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // The edit box of column `spalte` was left.
    void OnFeldVerlassen(int spalte);
    void OnLoeschen();
    // The pane's OK and "Abbrechen" close the window without a question.
    void SetSchliessen() { m_bSchliessen = true; }
    // Before the window goes: asks to take unsaved changes over.
    void SchliessenFragen();
    // The holidays copied again from the program's list and the list
    // refilled.
    void NeuKopieren();
    // The focus entered the pane: the help context becomes the list's; in
    // database mode a new registration of the window with the holidays
    // table copies the holidays again.
    void OnActivateView();

    // The frame's handling of layout hints, which every update reaches.
    std::function<void(std::uint32_t hint)> m_fnLayoutHint;

    void FilePrint() override;
    void FilePrintPreview() override;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLineEdit* Feld(int spalte) const { return m_aFelder[static_cast<std::size_t>(spalte)]; }
    [[nodiscard]] QPushButton* LoeschenKnopf() const { return m_pLoeschen; }
    [[nodiscard]] CFerienListe& Liste() { return m_Liste; }
    [[nodiscard]] bool Geaendert() const { return m_Liste.Geaendert(); }

private:
    // IFerienListeQuelle over the calendar pane.
    [[nodiscard]] std::vector<const CFerien*> FerienSammeln() const override;
    [[nodiscard]] CFerien* FerienBearbeiten(const CFerien* ferien) override;
    void FerienEntfernen(const CFerien* ferien) override;
    void FerienAnhaengen(std::unique_ptr<CFerien> ferien) override;
    void FerienGeaendert() override;

    void FelderZeigen();
    void Drucken(bool vorschau);

    CSchuljKalenderFerien* m_pKalender = nullptr;
    CHDoc* m_pDoc = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    std::array<QLineEdit*, CFerienListe::kSpalten> m_aFelder{};
    QPushButton* m_pLoeschen = nullptr;
    CFerienListe m_Liste;
    bool m_bSchliessen = false;
};
