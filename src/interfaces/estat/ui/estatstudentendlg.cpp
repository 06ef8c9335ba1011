#include "interfaces/estat/ui/estatstudentendlg.h"

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/estat/estatstudentenwahl.h"
#include "model/student.h"

namespace estatstudentendlg {
namespace {

// Line 1 refuses a course, line 8 a coupling line without subject.
constexpr int kTexte = 90278;
constexpr int kKursZeile = 1;
constexpr int kOhneFachZeile = 8;

}  // namespace
}  // namespace estatstudentendlg

CEStatStudentenDlg::CEStatStudentenDlg(CElementPtrListe& auswahl, const SEStatStudentenWahl& wahl, QWidget* parent)
    : CElementAuswahlDlg(auswahl, kFlags, parent), m_apKlassen(wahl.angeboten)
{
    setWindowTitle(QtText(EStatStudentenTitel(wahl)));
}

bool CEStatStudentenDlg::FilterElement(CElement& element)
{
    const auto* student = dynamic_cast<const CStudent*>(&element);
    return student != nullptr && EStatStudentAngeboten(*student, m_apKlassen);
}

void AssignEStatStudenten(CUnt* unt, int zeile, QWidget* parent)
{
    using namespace estatstudentendlg;
    SEStatStudentenWahl wahl;
    switch (EStatStudentenVorbereiten(unt, zeile, wahl)) {
    case EEStatStudentenWahl::kKurs: ShowMeldungText(LinguaText(kTexte, kKursZeile)); return;
    case EEStatStudentenWahl::kOhneFach: ShowMeldungText(LinguaText(kTexte, kOhneFachZeile)); return;
    case EEStatStudentenWahl::kKeinUnt: return;
    case EEStatStudentenWahl::kBereit: break;
    }
    CElementPtrListe auswahl('T', -1);
    CEStatStudentenDlg dialog(auswahl, wahl, parent);
    // A stored choice comes back as it was; without one every offered
    // student starts chosen.
    if (wahl.hatGespeichert) {
        auswahl.m_apElemente.assign(wahl.gespeichert.begin(), wahl.gespeichert.end());
    } else {
        dialog.FillListe(CElementAuswahl::kAlle);
    }
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<CStudent*> gewaehlt;
    for (CElement* element : auswahl.m_apElemente) {
        if (auto* student = dynamic_cast<CStudent*>(element)) gewaehlt.push_back(student);
    }
    EStatStudentenUebernehmen(wahl, gewaehlt);
}
