#include "views/ui/unterrichtbildendlg.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/land.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/fachauswahlliste.h"
#include "model/sttafel.h"

namespace {

constexpr int kBildenHilfeBasis = 0x20000;
constexpr int kBildenHilfeUnt = 4036;
constexpr int kBildenHilfeTafel = 4121;

QCheckBox* Haken(QDialog& dlg, const std::string& text, const char* id)
{
    auto* haken = new QCheckBox(QtText(text), &dlg);  // owned by the dialog
    haken->setObjectName(id);
    return haken;
}

QDialogButtonBox* Knoepfe(QDialog& dlg)
{
    auto* knoepfe = new QDialogButtonBox(&dlg);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole)->setObjectName("1");
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole)->setObjectName("2");
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    return knoepfe;
}

}  // namespace

int WochenstundenWahl(const std::string& text)
{
    const auto wert = static_cast<std::uint16_t>(std::atoi(text.c_str()));
    return wert > 99 ? 0 : wert;
}

CUnterrichtBildenDialoge::CUnterrichtBildenDialoge() : m_fnDialog([](QDialog& dlg) { return dlg.exec(); }) {}

std::optional<CUnterrichtBildenWahl> CUnterrichtBildenDialoge::Wahl(bool unterricht, const CStTafel* aktuell)
{
    QDialog dlg;
    dlg.setObjectName("4036");
    dlg.setWindowTitle(QtText(unterricht ? LinguaText(9212, 1) : LinguaText(49105, 1)));
    auto* layout = new QVBoxLayout(&dlg);
    const std::string text = (unterricht ? LinguaText(49100, 1) : LinguaText(49105, 2)) + "\n\n\n" + LinguaText(49100, 2);
    auto* hinweis = new QLabel(QtText(text), &dlg);
    hinweis->setObjectName("16192");
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    QCheckBox* loeschen = Haken(dlg, LinguaText(9080, 1), "16194");
    QCheckBox* nurAktuelle = Haken(dlg, LinguaText(9080, 2), "16264");
    // Gap: no rule gives this check box's text a number, so the dialog's own text stands.
    QCheckBox* basis = Haken(dlg, "Basisstundentafel erzeugen", "17072");
    loeschen->setVisible(unterricht);
    nurAktuelle->setEnabled(aktuell != nullptr);
    basis->setVisible(!unterricht && GetLandKz() == "DE" && GetBundeslandKz() == "BAWU");
    layout->addWidget(loeschen);
    layout->addWidget(nurAktuelle);
    layout->addWidget(basis);
    QDialogButtonBox* knoepfe = Knoepfe(dlg);
    // "Hilfe" makes the dialog's topic the current one.
    QPushButton* hilfe = knoepfe->addButton(QtText(LinguaText(8083, 1)), QDialogButtonBox::HelpRole);
    hilfe->setObjectName("9");
    QObject::connect(hilfe, &QPushButton::clicked, &dlg, [unterricht] {
        TheDaten().m_nHilfeKontext = kBildenHilfeBasis + (unterricht ? kBildenHilfeUnt : kBildenHilfeTafel);
    });
    layout->addWidget(knoepfe);
    if (m_fnDialog(dlg) != QDialog::Accepted) return std::nullopt;
    CUnterrichtBildenWahl wahl;
    wahl.bLoeschen = unterricht && loeschen->isChecked();
    wahl.bNurAktuelle = nurAktuelle->isChecked();
    wahl.bBasis = !unterricht && basis->isChecked();
    return wahl;
}

std::optional<std::vector<int>> CUnterrichtBildenDialoge::Wochenstunden(const CStTafel& tafel, const CFachAuswahl& eintrag)
{
    QDialog dlg;
    dlg.setObjectName("4035");
    dlg.setWindowTitle(QtText(LinguaText(9211, 1)));
    auto* layout = new QVBoxLayout(&dlg);
    auto* kopf = new QLabel(QtText(LinguaText(11208, 3) + ": " + tafel.m_strName), &dlg);
    kopf->setObjectName("16193");
    auto* name = new QLabel(QtText(eintrag.m_strName), &dlg);
    name->setObjectName("16190");
    const std::string stunden = eintrag.m_nMinStd < eintrag.m_nMaxStd
                                    ? std::to_string(eintrag.m_nMinStd) + " - " + std::to_string(eintrag.m_nMaxStd) + " " + LinguaText(1000, 1)
                                    : std::to_string(eintrag.m_nMinStd) + " " + LinguaText(1000, 1);
    auto* spanne = new QLabel(QtText(stunden), &dlg);
    spanne->setObjectName("16191");
    auto* grid = new CVSFlexGridEx(&dlg);
    grid->setObjectName("16189");
    grid->SetCols(2);
    grid->SetRows(static_cast<int>(eintrag.m_apFaecher.size()) + 1);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetEditable(2);
    grid->SetTextMatrix(0, 0, LinguaText(1053, 2));
    grid->SetTextMatrix(0, 1, LinguaText(1000, 2));
    for (std::size_t i = 0; i < eintrag.m_apFaecher.size(); ++i) {
        grid->SetTextMatrix(static_cast<int>(i) + 1, 0, eintrag.m_apFaecher[i]->m_strName);
        grid->SetTextMatrix(static_cast<int>(i) + 1, 1, "0");
    }
    for (QWidget* w : {static_cast<QWidget*>(kopf), static_cast<QWidget*>(name), static_cast<QWidget*>(spanne),
                       static_cast<QWidget*>(grid)}) {
        layout->addWidget(w);
    }
    layout->addWidget(Knoepfe(dlg));
    grid->setFocus();
    if (m_fnDialog(dlg) != QDialog::Accepted) return std::nullopt;
    std::vector<int> anzahl;
    for (std::size_t i = 0; i < eintrag.m_apFaecher.size(); ++i) {
        anzahl.push_back(WochenstundenWahl(grid->GetTextMatrix(static_cast<int>(i) + 1, 1)));
    }
    return anzahl;
}
