#include "calendar/ui/kaltagestexte.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "grid/bereich.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/vsflexgrid.h"
#include "model/elementptrliste.h"

namespace {

// The stored text keeps its line breaks as CR LF; the edit shows LF.
QString TtAnzeige(const std::string& text) { return QtText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

std::string TtGespeichert(const QString& text)
{
    QString ergebnis = text;
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ergebnis.toStdString();
}

}  // namespace

CKalTagesTexte::CKalTagesTexte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CKalTagesTexte"));
    m_pGrid = new CVSFlexGrid(this);
    m_pText = new QPlainTextEdit(this);
    m_pFuer = new QLabel(QtText(LinguaText(22175, 2)), this);
    m_pTextLabel = new QLabel(QtText(LinguaText(22175, 3)), this);
    m_pArt = new QComboBox(this);
    m_pElemente = new QPushButton(this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pGrid, 0, 0, 4, 1);
    layout->addWidget(m_pFuer, 0, 1);
    layout->addWidget(m_pArt, 0, 2);
    layout->addWidget(m_pElemente, 0, 3);
    layout->addWidget(m_pTextLabel, 1, 1, 1, 3);
    layout->addWidget(m_pText, 2, 1, 2, 3);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(3, 3);

    m_pText->installEventFilter(this);
    connect(m_pArt, &QComboBox::activated, this, [this](int) { OnArt(); });
    connect(m_pElemente, &QPushButton::clicked, this, [this] { OnElemente(); });
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int) {
        if (!m_bSperre) OnZeile(zeile);
    });
    m_fnAuswahl = [](CElementAuswahlDlg& dialog) { return dialog.exec(); };
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CKalTagesTexte::~CKalTagesTexte()
{
    // The edit loses its focus while it goes; that stores nothing any more.
    m_pText->removeEventFilter(this);
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
}

bool CKalTagesTexte::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_pText && ereignis->type() == QEvent::FocusOut) OnTextVerlassen();
    return QWidget::eventFilter(objekt, ereignis);
}

void CKalTagesTexte::OnInitialUpdate()
{
    m_bSperre = true;
    m_pArt->clear();
    m_pArt->addItem(QtText(LinguaText(22174, 2)), 0);
    m_pArt->addItem(QtText(LinguaText(22174, 3)), 1);
    m_pArt->addItem(QtText(LinguaText(22174, 4)), 2);
    m_pArt->setCurrentIndex(0);
    GridStandardSetup(*m_pGrid);
    m_pGrid->SetEditable(0);
    m_bSperre = false;
    const CKalender& kalender = TheKalender();
    m_Werte.SetTag(kalender.IstLeer() ? nullptr : kalender.GetTag(kalender.m_AktDatum.GetTag()));
    ControlsFuellen();
    ZeigeZeile();
    FuelleListe();
}

void CKalTagesTexte::ControlsFuellen()
{
    m_bSperre = true;
    m_pText->setPlainText(TtAnzeige(m_Werte.m_Text));
    m_bSperre = false;
}

void CKalTagesTexte::ZeigeArt()
{
    const char art = m_Werte.m_Eintrag.m_cArt;
    const int index = art == 'K' ? 1 : art == 'L' ? 2 : 0;
    m_pElemente->setText(QtText(LinguaText(6029 + index, 1)));
    m_pArt->setCurrentIndex(index);
}

void CKalTagesTexte::ZeigeZeile()
{
    m_bSperre = true;
    ZeigeArt();
    m_pGrid->SetRows(m_Werte.m_nAnzahl + 1);
    m_pGrid->SetCols(1);
    m_pGrid->SetFixedRows(0);
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetColWidth(0, 1800);
    m_pGrid->SetTextMatrix(m_Werte.m_nIndex, 0, CKalTagesTexteWerte::EintragText(m_Werte.m_Eintrag));
    m_bSperre = false;
}

void CKalTagesTexte::FuelleListe()
{
    if (m_fnTitel) m_fnTitel(TheKalender().m_AktTagInfo.m_strMittel + " " + LinguaText(22173, 1));
    m_Werte.Neu();
    m_bSperre = true;
    const int anzahl = m_Werte.m_nAnzahl;
    m_pGrid->SetRows(anzahl + 1);
    m_pGrid->SetCols(1);
    m_pGrid->SetFixedRows(0);
    m_pGrid->SetFixedCols(0);
    for (int zeile = 0; zeile < anzahl; ++zeile) m_pGrid->SetTextMatrix(zeile, 0, m_Werte.ZeilenText(zeile));
    m_pGrid->SetTextMatrix(anzahl, 0, anzahl == 0 ? LinguaText(6029, 1) : std::string());
    m_pGrid->SetRow(0);
    m_bSperre = false;
    ZeigeArt();
    ControlsFuellen();
}

void CKalTagesTexte::OnTextVerlassen()
{
    if (m_bSperre) return;
    m_Werte.m_Text = TtGespeichert(m_pText->toPlainText());
    if (!m_Werte.Speichern()) return;
    ZeigeZeile();
}

void CKalTagesTexte::OnArt()
{
    if (m_bSperre) return;
    const int daten = m_pArt->currentData().toInt();
    m_Werte.SetArt(daten == 1 ? 'K' : daten == 2 ? 'L' : ' ');
    ZeigeZeile();
}

void CKalTagesTexte::OnElemente()
{
    const char art = m_Werte.m_Eintrag.m_cArt;
    if (art != 'K' && art != 'L') return;
    CElementPtrListe liste(art);
    liste.m_apElemente = m_Werte.m_Eintrag.m_Elemente;
    CElementAuswahlDlg dialog(liste, 0, this);
    dialog.Vorbereiten();
    if (m_fnAuswahl(dialog) != QDialog::Accepted) return;
    m_Werte.SetElemente(liste.m_apElemente, dialog.GetGesamt());
    m_Werte.m_Text = TtGespeichert(m_pText->toPlainText());
    m_Werte.Speichern();
    ZeigeZeile();
}

void CKalTagesTexte::OnZeile(int zeile)
{
    m_Werte.m_Text = TtGespeichert(m_pText->toPlainText());
    m_Werte.Speichern();
    m_Werte.m_nIndex = zeile;
    m_Werte.LadeEintrag();
    ControlsFuellen();
    ZeigeZeile();
}

void CKalTagesTexte::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (hint != CKalender::kHintTag) return;
    m_Werte.m_Text = TtGespeichert(m_pText->toPlainText());
    m_Werte.Speichern();
    const CKalender& kalender = TheKalender();
    m_Werte.SetTag(kalender.IstLeer() ? nullptr : kalender.GetTag(kalender.m_AktDatum.GetTag()));
    ZeigeZeile();
    FuelleListe();
}
