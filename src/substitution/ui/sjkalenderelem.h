#pragma once
// CSchuljKalenderElem: the school-year calendar of one class, teacher or
// room, opened from its master-data mask. The whole school year is the
// edited period; the days the element is absent are its ranges. Days
// without a lesson or substitution of the element carry the "Andere Woche"
// colour. Taking the marks over ("Übernahme", OK) shortens or deletes the
// absences of released days, each after a question, and enters a new
// absence for every run of newly marked days through the absence entry.

#include <functional>

#include "calendar/ui/schuljkalender.h"

class CDlgAbsKalender;
class CElement;

class CSchuljKalenderElem : public CSchuljKalender {
    Q_OBJECT
public:
    static constexpr int kHilfeKontextElem = 149351;
    static constexpr std::uint32_t kHintElementNeu = 0x100000;

    explicit CSchuljKalenderElem(QWidget* parent = nullptr);

    // The element the window was opened for (not owned).
    void SetElement(CElement* element) { m_pElement = element; }
    [[nodiscard]] CElement* Element() const { return m_pElement; }

    void OnInitialUpdate(CGru* gru, CMaske* oeffner) override;
    void OkUebernahme() override;
    void ZusatzMarken() override;
    void LegendeAufbauen() override;
    void NeuLaden() override;
    bool BefehlAusfuehren(int id) override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The element's absent days over the period as the ranges.
    void AbsenzenLaden();
    // Command 18130: the marks into the element's absences.
    void UebernahmeElem();
    void AbsenzKuerzen(int erste, int letzte);
    // The absence entry for the days erste..letzte, shown modally.
    void AbsenzNeu(int erste, int letzte);

    // Runs the absence entry (tests replace it).
    std::function<void(CDlgAbsKalender&)> m_fnAbsenzDialog;

private:
    void RahmenTitelSetzen();

    CElement* m_pElement = nullptr;
};
