#include "exams/ui/klausurplan_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exams/ui/klausureigen_seiten.h"
#include "base/datumformat.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "exams/klausurplan_kern.h"
#include "grid/ui/datumedit.h"
#include "model/untdatenbank.h"

namespace {

QLabel* FormLabel(QWidget& form, const char* id, int nr, int zeile)
{
    auto* label = new QLabel(QtText(LinguaText(nr, zeile)), &form);
    label->setObjectName(id);
    return label;
}

}  // namespace

CKlausurplanungView::CKlausurplanungView(CKlausurListe& liste, QWidget* parent) : QWidget(parent), m_Liste(liste)
{
    setObjectName("4137");
    m_Liste.m_pKopie = &m_Kopie;
    m_Liste.m_pAktuell = nullptr;
    m_Liste.SetBearbeitung(this);

    auto* aussen = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    m_pDatum = new CDatumEdit(this);
    m_pDatum->setObjectName("16565");
    m_pVon = new QSpinBox(this);
    m_pVon->setObjectName("16562");
    m_pBis = new QSpinBox(this);
    m_pBis->setObjectName("16567");
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("16584");
    m_pText = new QLineEdit(this);
    m_pText->setObjectName("16570");
    m_pOk = new QPushButton(QtText(LinguaText(9002, 1)), this);
    m_pOk->setObjectName("IDOK");
    m_pAbbrechen = new QPushButton(QtText(LinguaText(9001, 1)), this);
    m_pAbbrechen->setObjectName("IDCANCEL");
    m_pNeu = new QPushButton(QtText(LinguaText(40460, 1)), this);
    m_pNeu->setObjectName("16943");
    felder->addWidget(FormLabel(*this, "16561", 6056, 1), 0, 0);
    felder->addWidget(m_pDatum, 0, 1);
    felder->addWidget(FormLabel(*this, "16564", 16505, 2), 0, 2);
    felder->addWidget(m_pVon, 0, 3);
    felder->addWidget(FormLabel(*this, "16569", 16505, 3), 0, 4);
    felder->addWidget(m_pBis, 0, 5);
    felder->addWidget(m_pOk, 0, 6);
    felder->addWidget(FormLabel(*this, "16585", 6520, 1), 1, 0);
    felder->addWidget(m_pName, 1, 1, 1, 5);
    felder->addWidget(m_pAbbrechen, 1, 6);
    felder->addWidget(FormLabel(*this, "16571", 1003, 2), 2, 0);
    felder->addWidget(m_pText, 2, 1, 1, 5);
    felder->addWidget(m_pNeu, 2, 6);
    felder->setColumnStretch(1, 1);
    aussen->addLayout(felder);
    m_pSheet = new CKlausurPropSheet(liste, [this] { Geaendert(); }, [this] { StundenUebernehmen(); }, this);
    aussen->addWidget(m_pSheet, 1);

    connect(m_pOk, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] { Verwerfen(); });
    connect(m_pNeu, &QPushButton::clicked, this, [this] {
        if (CDbTabUser::CheckRecht(kKlausurRecht, 0) != 0 && m_fnNeu) m_fnNeu();
    });
    connect(m_pDatum, &QLineEdit::textEdited, this, [this] {
        m_pOk->setEnabled(true);
        m_pAbbrechen->setEnabled(true);
    });
    connect(m_pDatum, &QLineEdit::editingFinished, this, [this] {
        if (m_bLaedt) return;
        m_pDatum->Parse(1);
        Lesen(true);
        Laden();
    });
    connect(m_pVon, &QSpinBox::valueChanged, this, [this](int) { StundeGeaendert(true); });
    connect(m_pBis, &QSpinBox::valueChanged, this, [this](int) { StundeGeaendert(false); });
    for (QLineEdit* feld : {m_pName, m_pText}) {
        connect(feld, &QLineEdit::textEdited, this, [this] {
            if (!m_bLaedt) Lesen(false);
        });
    }
}

CKlausurplanungView::~CKlausurplanungView() { ListeLoslassen(); }

void CKlausurplanungView::ListeLoslassen()
{
    if (m_bListeWeg) return;
    m_bListeWeg = true;
    if (m_Liste.m_pKopie == &m_Kopie) m_Liste.m_pKopie = nullptr;
    m_Liste.SetBearbeitung(nullptr);
}

void CKlausurplanungView::OnInitialUpdate()
{
    m_Kopie.Copy(m_Liste.m_pAktuell);
    const int kleinste = KlausurErstesLabel();
    const int groesste = std::max(kleinste, KlausurLetztesLabel());
    m_bLaedt = true;
    m_pVon->setRange(kleinste, groesste);
    m_pBis->setRange(kleinste, groesste);
    m_bLaedt = false;
    const bool recht = KlausurRechtVorhanden();
    for (QWidget* feld : std::initializer_list<QWidget*>{m_pDatum, m_pVon, m_pBis, m_pName, m_pText, m_pNeu}) {
        feld->setEnabled(recht);
    }
    Laden();
    m_pOk->setEnabled(false);
    m_pAbbrechen->setEnabled(false);
}

void CKlausurplanungView::OnUpdate(std::uint32_t hint)
{
    if (hint == kHintNeu) {
        m_Kopie.Clear();
    } else if (hint == kHintGeaendert) {
        m_Kopie.Copy(m_Liste.m_pAktuell);
    } else {
        return;
    }
    Laden();
}

void CKlausurplanungView::Laden()
{
    m_bLaedt = true;
    CDatum datum = CDatum::FromTag(m_Kopie.m_nTag);
    if (m_Kopie.m_nTag <= 0) {
        datum = m_Liste.m_ZeitraumVon;
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        if (datum.IsEmpty() || (datum.GetTag() == sj.GetBeginn().GetTag() && !sj.m_Heute.IsEmpty())) datum = sj.m_Heute;
    }
    m_pDatum->SetDatum(datum);
    m_pDatum->UpdateText();
    m_pVon->setValue(m_Kopie.m_nErsteStunde > 0 ? KlausurIndexZuLabel(m_Kopie.m_nErsteStunde) : m_pVon->minimum());
    m_pBis->setValue(m_Kopie.m_nLetzteStunde > 0 ? KlausurIndexZuLabel(m_Kopie.m_nLetzteStunde) : m_pBis->minimum());
    m_pName->setText(QtText(m_Kopie.m_strName));
    m_pText->setText(QtText(m_Kopie.m_strText));
    m_bLaedt = false;
    if (m_fnZeileZeigen) m_fnZeileZeigen(m_Kopie);
    m_pSheet->Fuellen();
    KnoepfeAktualisieren();
}

void CKlausurplanungView::Lesen(bool datumGeaendert)
{
    const int von = KlausurLabelZuIndex(m_pVon->value());
    const int bis = KlausurLabelZuIndex(m_pBis->value());
    m_Kopie.m_strName = m_pName->text().toStdString();
    if (m_Kopie.m_nTag > 0 || datumGeaendert) {
        const int tag = m_pDatum->GetDatum().GetTag();
        const CKlausur* aktuell = m_Liste.m_pAktuell;
        const int altePeriode = aktuell != nullptr ? GetPeriodeAmTag(aktuell->m_nTag) : m_Kopie.m_nPeriode;
        m_Kopie.SetTag(tag);
        // A day in another term: courses, teachers and rooms of that term.
        if (GetPeriodeAmTag(tag) != altePeriode) m_Kopie.UpdatePeriode(true, m_Liste.PeriodenMeldung());
    }
    if (m_Kopie.m_nErsteStunde != 0 || datumGeaendert) m_Kopie.SetStunden(von, bis);
    m_Kopie.m_strText = m_pText->text().toStdString();
    Geaendert();
}

void CKlausurplanungView::StundenUebernehmen()
{
    m_Kopie.SetStunden(KlausurLabelZuIndex(m_pVon->value()), KlausurLabelZuIndex(std::max(m_pVon->value(), m_pBis->value())));
    Lesen(false);
}

void CKlausurplanungView::StundeGeaendert(bool erste)
{
    if (m_bLaedt) return;
    if (erste && m_pVon->value() > m_pBis->value()) {
        m_bLaedt = true;
        m_pBis->setValue(m_pVon->value());
        m_bLaedt = false;
    }
    m_Kopie.SetStunden(KlausurLabelZuIndex(m_pVon->value()), KlausurLabelZuIndex(m_pBis->value()));
    Lesen(false);
    Laden();
}

void CKlausurplanungView::Geaendert()
{
    if (m_fnZeileZeigen) m_fnZeileZeigen(m_Kopie);
    KnoepfeAktualisieren();
}

void CKlausurplanungView::KnoepfeAktualisieren()
{
    const bool anders = m_Kopie.Compare(m_Liste.m_pAktuell) != 0;
    m_pOk->setEnabled(anders);
    m_pAbbrechen->setEnabled(anders);
}

bool CKlausurplanungView::Speichern()
{
    m_pSheet->KursStud().StatistikUebernehmen();
    Lesen(true);
    if (m_Kopie.m_nErsteStunde > m_Kopie.m_nLetzteStunde) m_Kopie.SetStunden(m_Kopie.m_nErsteStunde, m_Kopie.m_nErsteStunde);
    if (KlausurSpeichern(m_Liste, m_Kopie) != 0) return false;
    m_pOk->setEnabled(false);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, kHintGeaendert);
    return true;
}

void CKlausurplanungView::Verwerfen()
{
    m_Kopie.Copy(m_Liste.m_pAktuell);
    Laden();
}
