#include "grid/ui/farbtabdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/farbdialog.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "base/ui/zeichenfenster.h"

CFarbTabDlg::CFarbTabDlg(CFarbTabelle tabelle, QWidget* parent) : QDialog(parent), m_Tabelle(std::move(tabelle))
{
    setWindowTitle(QtText(LinguaText(61223, 1)));
    auto* gitter = new QGridLayout(this);
    for (int n = 0; n < CFarbTabelle::kMaxFarben; ++n) {
        auto* knopf = new CFarbButton(this);
        m_aKnoepfe[static_cast<std::size_t>(n)] = knopf;
        gitter->addWidget(knopf, n % 10, n / 10);
        connect(knopf, &QPushButton::clicked, this, [this, n] {
            const std::optional<std::uint32_t> farbe = m_Farbwahl(0);
            if (!farbe) return;
            m_Tabelle.SetArbeitsFarbe(n, *farbe);
            m_aKnoepfe[static_cast<std::size_t>(n)]->SetFarbe(*farbe, true);
        });
    }
    m_pVoreinstellungen = new QPushButton(QtText(LinguaText(61222, 1)), this);
    connect(m_pVoreinstellungen, &QPushButton::clicked, this, &CFarbTabDlg::OnVoreinstellungen);
    gitter->addWidget(m_pVoreinstellungen, 10, 0, 1, 2);
    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    gitter->addWidget(knoepfe, 11, 0, 1, 2);
    m_Farbwahl = [this](std::uint32_t anfang) { return ColorDialogInit(anfang, 0, this); };
}

CFarbTabDlg::~CFarbTabDlg()
{
    m_Tabelle.Save();
}

void CFarbTabDlg::SetKnopfText(int n, const QString& text)
{
    m_aKnoepfe.at(static_cast<std::size_t>(n))->SetText(text, false);
}

void CFarbTabDlg::HideUnused()
{
    for (int n = m_Tabelle.GetAnzahl(); n < CFarbTabelle::kMaxFarben; ++n) m_aKnoepfe[static_cast<std::size_t>(n)]->hide();
}

void CFarbTabDlg::KnoepfeZeigen()
{
    for (int n = 0; n < CFarbTabelle::kMaxFarben; ++n)
        m_aKnoepfe[static_cast<std::size_t>(n)]->SetFarbe(m_Tabelle.GetArbeitsFarbe(n), true);
}

void CFarbTabDlg::showEvent(QShowEvent* ereignis)
{
    KnoepfeZeigen();
    HideUnused();
    QDialog::showEvent(ereignis);
}

void CFarbTabDlg::OnVoreinstellungen()
{
    m_Tabelle.SetDefaults();
    KnoepfeZeigen();
}

void CFarbTabDlg::accept()
{
    m_Tabelle.Uebernehmen();
    QDialog::accept();
}

void CFarbTabDlg::reject()
{
    m_Tabelle.Verwerfen();
    QDialog::reject();
}

CZwFarbDlg::CZwFarbDlg(int anzahl, std::string_view abschnitt, QWidget* parent)
    : CFarbTabDlg(CFarbTabelle::Zeitwunsch(anzahl, abschnitt), parent)
{
    const char* texte[] = {"-3", "-2", "-1", "", "+3", "+2", "+1"};
    for (int n = 0; n < 7; ++n) SetKnopfText(n, QString::fromLatin1(texte[n]));
}

void CZwFarbDlg::HideUnused()
{
    CFarbTabDlg::HideUnused();
    Knopf(3)->hide();
}

CKalFarbDlg::CKalFarbDlg(int anzahl, std::string_view abschnitt, QWidget* parent)
    : CFarbTabDlg(CFarbTabelle::Kalender(anzahl, abschnitt), parent)
{
    SetKnopfText(0, QtText(LinguaText(6024, 1)));
    SetKnopfText(1, QtText(LinguaText(61104, 1)));
    SetKnopfText(2, QtText(LinguaText(61104, 2)));
    SetKnopfText(3, QtText(LinguaText(61104, 4)));
    const QString woche = QtText(LinguaText(6048, 1));
    for (int n = 4; n < CFarbTabelle::kMaxFarben; ++n)
        SetKnopfText(n, woche + QStringLiteral(" ") + QChar('A' + (n - 4)));
}
