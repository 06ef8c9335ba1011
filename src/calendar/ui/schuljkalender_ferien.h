#pragma once
// CSchuljKalenderFerien: the lower pane of the holidays window. The planner
// marks holiday periods over the school year, switches single days to
// public holidays and names holidays, all on the pane's own copies; the
// take-over ("Übernahme") writes them into the program's holiday list and
// rebuilds the school-year day table and the calendar.
//
// CSchuljKalenderUnt: the validity dates of one lesson, read-only, opened
// from a lesson mask.

#include <functional>
#include <memory>
#include <vector>

#include "calendar/ui/schuljkalender.h"

class CKurznameDlg;
class CViewFerien;

class CSchuljKalenderFerien : public CSchuljKalender {
    Q_OBJECT
public:
    static constexpr int kHilfeKontextFerien = 149151;
    static constexpr std::uint32_t kHintFerien = 0x100000;
    static constexpr std::uint32_t kHintFerienUebernommen = 0x100200;

    explicit CSchuljKalenderFerien(QWidget* parent = nullptr);
    ~CSchuljKalenderFerien() override;

    void OnInitialUpdate(CGru* gru, CMaske* oeffner) override;

    void Abbrechen() override;
    void OkUebernahme() override;
    void MarkierungAnwenden(int zeile, int spalte) override;
    void BereicheLaden(CElement* element) override;
    void LegendeAufbauen() override;
    void NeuLaden() override;
    bool BefehlAusfuehren(int id) override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The holidays window's calls.
    void FerienEinrichten();
    // Writes the pane's holidays into the program's list and rebuilds the
    // school year; false (nothing written) when the database refuses the
    // action.
    bool UebernahmeFerien();
    // Both lists sorted by first day.
    [[nodiscard]] std::vector<const CFerien*> FerienSammeln() const;
    void FerienEntfernen(const CFerien* ferien);
    void FerienNeuKopieren();
    // The pane's own copy behind a collected holiday; null for another.
    [[nodiscard]] CFerien* FerienBearbeiten(const CFerien* ferien) const { return Eigene(ferien); }
    // A holiday entered in the list joins the holidays (list A).
    void FerienAnhaengen(std::unique_ptr<CFerien> ferien);
    // The holiday list above; it asks no closing question once the pane's
    // OK or "Abbrechen" closes the window.
    void SetListe(CViewFerien* liste) { m_pListe = liste; }

    // Holidays named after a mark, public holidays switched, names given.
    void FerienAbgleichen();
    void FeiertagUmschalten();
    void FerienBenennen(int zeile, int spalte);
    // Ferien1, Ferien2, ...: the first name no holiday of list A has.
    [[nodiscard]] std::string FerienName() const;
    [[nodiscard]] static std::string FerienLangname(const CFerien& ferien);

    // Runs the names dialog (tests replace it); true for OK.
    std::function<bool(CKurznameDlg&)> m_fnNamenDlg;

    [[nodiscard]] const std::vector<std::unique_ptr<CFerien>>& Entfernte() const { return m_aEntfernt; }

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    CFerien* Eigene(const CFerien* ferien) const;
    CFerien* NeueFerien(const CDatum& von, const CDatum& bis, bool feiertag);
    // Takes the copy out of its list and keeps it with the removed ones.
    void Entfernen(const CFerien* ferien);
    void ListenSortieren();
    void Melden(std::uint32_t hint);

    bool m_bZerstoert = false;
    std::vector<std::unique_ptr<CFerien>> m_aEntfernt;
    CViewFerien* m_pListe = nullptr;
};

class CSchuljKalenderUnt : public CSchuljKalender {
    Q_OBJECT
public:
    static constexpr int kHilfeKontextUnt = 149150;

    explicit CSchuljKalenderUnt(QWidget* parent = nullptr);

    void SetUnterricht(CUnt* unt) { m_pUnt = unt; }
    [[nodiscard]] const CUnt* Unterricht() const override { return m_pUnt; }

    void OnInitialUpdate(CGru* gru, CMaske* oeffner) override;
    void LegendeAufbauen() override;
    void KalenderAufbauen() override;
    void NeuLaden() override;
    bool BefehlAusfuehren(int id) override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void UntBereicheLaden();

protected:
    [[nodiscard]] bool WochenendeFolgtSchultag() const override { return true; }

private:
    CUnt* m_pUnt = nullptr;
};
