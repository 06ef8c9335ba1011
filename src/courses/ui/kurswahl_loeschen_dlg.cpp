#include "courses/ui/kurswahl_loeschen_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "courses/ui/kursfilter.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/elementcombos.h"
#include "model/kla.h"
#include "courses/coursesbefehle.h"

CJahrgangKlasseDlg::CJahrgangKlasseDlg(const std::string& titel, const std::string& info, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QtText(titel));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    m_pJahrgang = new CElementFilterCombo(this);
    m_pKlasseCombo = new CElementFilterCombo(this);
    raster->addWidget(new QLabel(QtText(LinguaText(11207, 3) + ":"), this), 0, 0);
    raster->addWidget(m_pJahrgang, 0, 1);
    raster->addWidget(new QLabel(QtText(LinguaText(6020, 1) + ":"), this), 1, 0);
    raster->addWidget(m_pKlasseCombo, 1, 1);
    layout->addLayout(raster);
    if (!info.empty()) {
        auto* text = new QLabel(QtText(info), this);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pJahrgang, &QComboBox::activated, this, [this](int) {
        int jahrgang = m_nJahrgang;
        CKla* klasse = m_pKlasse;
        CKursFilter{m_pJahrgang, m_pKlasseCombo, kJahrgangId, kKlasseId}.JahrgangGewaehlt(jahrgang, klasse);
        m_nJahrgang = jahrgang;
    });
}

void CJahrgangKlasseDlg::Fuellen()
{
    CKursFilter{m_pJahrgang, m_pKlasseCombo, kJahrgangId, kKlasseId}.Fuellen(m_nJahrgang, m_pKlasse);
    m_bGefuellt = true;
}

void CJahrgangKlasseDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bGefuellt) Fuellen();
    QDialog::showEvent(ereignis);
}

void CJahrgangKlasseDlg::accept()
{
    m_nJahrgang = m_pJahrgang->GetSelectedNumber();
    m_pKlasse = dynamic_cast<CKla*>(m_pKlasseCombo->GetSelectedElement());
    QDialog::accept();
}

bool JahrgangKlasseDialog(const std::string& titel, const std::string& info, SJahrgangKlasse& wahl, QWidget* eltern)
{
    CJahrgangKlasseDlg dlg(titel, info, eltern);
    dlg.m_nJahrgang = wahl.jahrgang;
    dlg.m_pKlasse = wahl.klasse;
    if (dlg.exec() != QDialog::Accepted) return false;
    wahl.jahrgang = dlg.m_nJahrgang;
    wahl.klasse = dlg.m_pKlasse;
    return true;
}

void KurswahlLoeschenAnmelden(CBefehlsWeg& weg)
{
    using namespace kurswahlloeschen;
    // The dialogs belong to the main window that runs the command.
    const auto hauptfenster = []() -> QWidget* {
        IHauptfenster* haupt = Hauptfenster();
        return haupt != nullptr ? &haupt->Fenster() : nullptr;
    };
    weg.Registrieren(befehl::kKurswahlLoeschenBefehl, [hauptfenster](int) {
        QWidget* rahmen = hauptfenster();
        KurswahlenLoeschen([rahmen](SJahrgangKlasse& wahl) {
            return JahrgangKlasseDialog(LinguaText(kTitelLoeschen, 1),
                                        LinguaText(kInfoLoeschen, 1) + LinguaText(kInfoLoeschen, 2), wahl, rahmen);
        });
    });
    weg.Registrieren(befehl::kKlassenstufeBefehl, [hauptfenster](int) {
        QWidget* rahmen = hauptfenster();
        JahrgangKlasseSelektieren([rahmen](SJahrgangKlasse& wahl) {
            return JahrgangKlasseDialog(LinguaText(kTitelSelektieren, 1), std::string(), wahl, rahmen);
        });
    });
}
