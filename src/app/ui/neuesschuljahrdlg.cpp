#include "app/ui/neuesschuljahrdlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/periodencombo.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/ui/datumqt.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/ui/datumfeld.h"
#include "model/daten.h"
#include "model/schuljahr.h"

namespace {

QDateEdit* NsjDatumFeld(QWidget* parent, const QDate& datum, const char* id)
{
    return new CDatumFeld(datum, QString::fromLatin1(id), parent);
}

}  // namespace

CNeuesSchuljahrDlg::CNeuesSchuljahrDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(41003, 1)));
    const CSchuljahr& sj = TheSchuljahr();
    const SSchuljahrDaten vorschlag = NeuesSchuljahrVorschlag(sj.m_Beginn, sj.m_Ende, TheDaten().GetLandCode());

    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QtText(LinguaText(6058, 1)), this);
    auto* daten = new QGridLayout(gruppe);
    m_pVon = NsjDatumFeld(gruppe, QDateVonDatum(vorschlag.beginn), "16397");
    m_pBis = NsjDatumFeld(gruppe, QDateVonDatum(vorschlag.ende), "16398");
    daten->addWidget(new QLabel(QtText(LinguaText(6054, 1)), gruppe), 0, 0);
    daten->addWidget(m_pVon, 0, 1);
    daten->addWidget(new QLabel(QtText(LinguaText(6054, 2)), gruppe), 0, 2);
    daten->addWidget(m_pBis, 0, 3);
    layout->addWidget(gruppe);

    m_pPeriodenLabel = new QLabel(QtText(LinguaText(41003, 2)), this);
    m_pPerioden = new CPeriodenCombo(false, this);
    m_pPerioden->setObjectName(QStringLiteral("16403"));
    m_pPerioden->Fill();
    layout->addWidget(m_pPeriodenLabel);
    layout->addWidget(m_pPerioden);
    if (GetPeriodenZahl() < 2) {
        m_pPeriodenLabel->hide();
        m_pPerioden->hide();
    }
    m_pNummerieren = new QCheckBox(QtText(LinguaText(41003, 3)), this);
    m_pNummerieren->setObjectName(QStringLiteral("16402"));
    m_pFerien = new QCheckBox(QtText(LinguaText(41003, 4)), this);
    m_pFerien->setObjectName(QStringLiteral("17074"));
    layout->addWidget(m_pNummerieren);
    layout->addWidget(m_pFerien);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002, 1)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001, 1)));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CNeuesSchuljahrDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CNeuesSchuljahrDlg::reject);
    layout->addWidget(knoepfe);
}

SNeuesSchuljahrWerte CNeuesSchuljahrDlg::Werte() const
{
    SNeuesSchuljahrWerte werte;
    werte.beginn = DatumVonQDate(m_pVon->date());
    werte.ende = DatumVonQDate(m_pBis->date());
    werte.bNeuNummerieren = m_pNummerieren->isChecked();
    werte.bFerienLoeschen = m_pFerien->isChecked();
    werte.nBasisPeriode = m_pPerioden->isHidden() ? -1 : m_pPerioden->GetSel();
    return werte;
}

std::string CNeuesSchuljahrDlg::Zeitraum(int nummer) const
{
    const std::string von = m_pVon->date().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    const std::string bis = m_pBis->date().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    return FormatLinguaText(nummer, 1, von.c_str(), bis.c_str());
}

bool CNeuesSchuljahrDlg::Bestaetigt() const
{
    // The change cannot be taken back: the planner sees what goes first.
    std::string frage = Zeitraum(kNsjFrage);
    if (!m_pPerioden->isHidden()) {
        const std::string basis = m_pPerioden->currentText().toStdString();
        frage += "\n" + FormatLinguaText(kNsjFrage, 2, basis.c_str());
    }
    frage += "\n\n" + LinguaText(kNsjFrage, 3);
    return ShowMeldungText(frage, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CNeuesSchuljahrDlg::accept()
{
    SNeuesSchuljahrFragen fragen = m_Fragen;
    if (!fragen.fnBestaetigen) fragen.fnBestaetigen = [this] { return Bestaetigt(); };
    if (!fragen.fnWarten) {
        fragen.fnWarten = [](bool an) {
            if (an) {
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            } else {
                QGuiApplication::restoreOverrideCursor();
            }
        };
    }
    switch (NeuesSchuljahrAnwenden(Werte(), fragen)) {
    case ENeuesSchuljahrErgebnis::Fertig: QDialog::accept(); break;
    case ENeuesSchuljahrErgebnis::Abgebrochen: reject(); break;
    case ENeuesSchuljahrErgebnis::Offen: break;
    }
}

void OnNeuesSchuljahr(QWidget* owner, const std::function<void()>& toolbars)
{
    if (!NeuesSchuljahrErlaubt()) return;
    CNeuesSchuljahrDlg dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return;
    if (toolbars) toolbars();
    NeuesSchuljahrNachOk(dialog.Werte(), CHDoc::GetAktuell());
    ShowMeldungText(dialog.Zeitraum(CNeuesSchuljahrDlg::kNsjFertig) + "\n" + LinguaText(CNeuesSchuljahrDlg::kNsjFertig, 2),
                    MB_OK | MB_ICONINFORMATION);
}
