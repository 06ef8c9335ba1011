#include "calendar/ui/kalenderform.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "calendar/kaltagestextewerte.h"
#include "calendar/ui/kalendergrid.h"
#include "document/hdoc.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/untdatenbank.h"

namespace {

// The label of the public-holiday box for the Austrian school type 1.
constexpr const char* kKalNichtInAbzug = "Nicht in Abzug ";

QLabel* KalLabel(const QString& text, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

CKalenderForm::CKalenderForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CKalenderForm"));
    m_pTitel = new QLabel(this);
    QFont fett = m_pTitel->font();
    fett.setBold(true);
    m_pTitel->setFont(fett);
    m_pWocheText = KalLabel(QtLinguaText(6048, 3), this);
    m_pWoche = new QLineEdit(this);
    m_pWoche->setReadOnly(true);
    m_pWoche->setMaximumWidth(40);
    m_pWocheZurueck = new QToolButton(this);
    m_pWocheZurueck->setArrowType(Qt::LeftArrow);
    m_pWocheVor = new QToolButton(this);
    m_pWocheVor->setArrowType(Qt::RightArrow);
    m_pWochenTyp = KalLabel(QStringLiteral(" "), this);
    m_pDatum = new CDatumEdit(this);
    m_pDatum->setMaximumWidth(110);
    m_pUnterrichtsfrei = new QCheckBox(QtLinguaText(9032, 2), this);
    m_pFeiertag = new QCheckBox(QtLinguaText(9032, 1), this);
    m_pFreieStundenText = KalLabel(QtLinguaText(9032, 3), this);
    m_pFreieStunden = new QLineEdit(this);
    m_pGrundText = KalLabel(QtLinguaText(26103, 1), this);
    m_pGrund = new CElementCombo(this);
    m_pNotizText = KalLabel(QtLinguaText(1027, 2), this);
    m_pNotiz = new QLineEdit(this);
    m_pTagesTexte = new QPushButton(QtLinguaText(22173, 1), this);
    m_pErsterText = KalLabel(QStringLiteral(" "), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(m_pDatum);
    kopf->addWidget(m_pTitel, 1);
    kopf->addWidget(m_pWocheText);
    kopf->addWidget(m_pWoche);
    kopf->addWidget(m_pWocheZurueck);
    kopf->addWidget(m_pWocheVor);
    kopf->addWidget(m_pWochenTyp);
    layout->addLayout(kopf, 0, 0, 1, 4);
    layout->addWidget(m_pUnterrichtsfrei, 1, 0);
    layout->addWidget(m_pFeiertag, 1, 1);
    layout->addWidget(m_pGrundText, 1, 2);
    layout->addWidget(m_pGrund, 1, 3);
    layout->addWidget(m_pFreieStundenText, 2, 0, 1, 2);
    layout->addWidget(m_pFreieStunden, 2, 2, 1, 2);
    layout->addWidget(m_pNotizText, 3, 0);
    layout->addWidget(m_pNotiz, 3, 1, 1, 3);
    layout->addWidget(m_pTagesTexte, 4, 0);
    layout->addWidget(m_pErsterText, 4, 1, 1, 3);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(5, 1);

    connect(m_pFeiertag, &QCheckBox::clicked, this, [this] { OnFeiertag(); });
    connect(m_pUnterrichtsfrei, &QCheckBox::clicked, this, [this] { OnUnterrichtsfrei(); });
    connect(m_pGrund, &CElementCombo::benachrichtigt, this, [this](int, int code) {
        if (code == kComboElementGewaehlt) OnGrund();
    });
    connect(m_pTagesTexte, &QPushButton::clicked, this, [this] { OnTagestexte(); });
    connect(m_pDatum, &QLineEdit::editingFinished, this, [this] { OnDatum(); });
    connect(m_pWocheVor, &QToolButton::clicked, this, [this] { OnWoche(1); });
    connect(m_pWocheZurueck, &QToolButton::clicked, this, [this] { OnWoche(-1); });
    connect(m_pFreieStunden, &QLineEdit::editingFinished, this, [this] { Lesen(); });
    connect(m_pNotiz, &QLineEdit::editingFinished, this, [this] { Lesen(); });
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKalenderForm::~CKalenderForm()
{
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

void CKalenderForm::OnInitialUpdate()
{
    m_pGrund->FillElements('W', CElementCombo::kLeerEintrag | CElementCombo::kOhneAlle);
    CKalender& kalender = TheKalender();
    kalender.m_pAktTag = kalender.GetTag(kalender.m_AktDatum.GetTag());
    kalender.UpdateTagFlags();
    if (TheDaten().GetSchulart() == 1) m_pFeiertag->setText(QString::fromUtf8(kKalNichtInAbzug));
    if (CProgModus::IsLightModus()) {
        m_pFeiertag->hide();
        m_pGrund->hide();
        m_pGrundText->setText(QStringLiteral(" "));
    }
    Fuellen();
}

void CKalenderForm::OnActivateView()
{
    WriteLogLine("ActiView: KalenderForm");
    TheKalender().UpdateTagFlags();
    if (m_pGrid != nullptr) m_pGrid->Aktualisieren();
    Fuellen();
}

void CKalenderForm::Fuellen()
{
    if (m_bSperre) return;
    m_bSperre = true;
    m_Werte.LadeTag();
    m_pTitel->setText(QtText(TheKalender().TagesTitel()));
    m_pWoche->setText(QString::number(m_Werte.m_nWoche));
    m_pWochenTyp->setText(QtText(m_Werte.m_WochenTyp));
    m_pDatum->SetDatum(CDatum::FromTag(m_Werte.m_nDatum));
    m_pDatum->UpdateText();
    m_pFeiertag->setChecked(m_Werte.m_bFeiertag);
    m_pUnterrichtsfrei->setChecked(m_Werte.m_bUnterrichtsfrei);
    m_pFreieStunden->setText(QtText(m_Werte.m_FreieStundenText));
    m_pNotiz->setText(QtText(m_Werte.m_Notiz));
    m_pTagesTexte->setText(QtText(m_Werte.m_TagesTexteKnopf));
    m_pErsterText->setText(QtText(m_Werte.m_ErsterText).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    const CKalTag* tag = TheKalender().m_pAktTag;
    m_pGrund->SelectElement(tag != nullptr ? tag->m_pGrund : nullptr);
    m_bSperre = false;
}

bool CKalenderForm::Lesen()
{
    if (m_bSperre) return false;
    m_Werte.m_bFeiertag = m_pFeiertag->isChecked();
    m_Werte.m_bUnterrichtsfrei = m_pUnterrichtsfrei->isChecked();
    m_Werte.m_FreieStundenText = m_pFreieStunden->text().toStdString();
    m_Werte.m_Notiz = m_pNotiz->text().toStdString();
    const int tag = m_Werte.m_nDatum;
    const std::pair<int, int> auswahl = m_pGrid != nullptr ? m_pGrid->GetAuswahl() : std::pair{tag, tag};
    const CKalenderFormWerte::Ergebnis ergebnis = m_Werte.SpeichereTag(auswahl.first, auswahl.second);
    if (ergebnis == CKalenderFormWerte::Ergebnis::Verweigert) Fuellen();
    return ergebnis == CKalenderFormWerte::Ergebnis::Gespeichert;
}

void CKalenderForm::Markierung(int textZeile)
{
    const bool darf = CDbTabUser::CheckEdit(nullptr, CKalenderFormWerte::kRechtKalTag, 0, 1) != 0;
    if (darf && ShowMeldung(-(9036 * 100 + 2), {}, -(9032 * 100 + textZeile), {}, 0, MB_YESNO) == IDYES) {
        Lesen();
        if (m_fnNachVorn) m_fnNachVorn();
        // The marks come back from the holiday list as the activation reads them.
        OnActivateView();
        return;
    }
    Fuellen();
}

void CKalenderForm::OnFeiertag() { Markierung(1); }

void CKalenderForm::OnUnterrichtsfrei() { Markierung(2); }

void CKalenderForm::OnGrund()
{
    if (m_bSperre) return;
    if (CKalenderFormWerte::SetzeGrund(dynamic_cast<CAbsenzGrund*>(m_pGrund->GetElement())) && m_fnGrundGeaendert) {
        m_fnGrundGeaendert();
    }
    Fuellen();
}

void CKalenderForm::OnTagestexte()
{
    if (CDbTabUser::CheckEdit(nullptr, CKalenderFormWerte::kRechtKalTag, CKalTagesTexteWerte::kRechtTagesTexte, 1) == 0) {
        return;
    }
    if (m_fnTagestexte) m_fnTagestexte();
}

void CKalenderForm::OnDatum()
{
    if (m_bSperre) return;
    Lesen();
    m_pDatum->Parse(0);
    const int tag = m_pDatum->GetDatum().GetTag();
    if (tag == m_Werte.m_nDatum) return;
    TheKalender().SetAktTag(tag, this, true);
    Fuellen();
}

void CKalenderForm::OnWoche(int schritt)
{
    const CKalender& kalender = TheKalender();
    if (kalender.IstLeer()) return;
    Lesen();
    const int erster = kalender.m_Tage.front()->m_Datum.GetTag();
    const int letzter = kalender.m_Tage.back()->m_Datum.GetTag();
    const int tag = std::clamp(kalender.m_AktDatum.GetTag() + 7 * schritt, erster, letzter);
    m_bSperre = true;
    TheKalender().SetAktTag(tag, this, true);
    m_bSperre = false;
    Fuellen();
}

void CKalenderForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (hint == CKalender::kHintTag) Fuellen();
    if (m_fnLayoutHint) m_fnLayoutHint(hint);
}
