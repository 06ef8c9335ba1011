#include "grid/ui/einstellungnamedlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"
#include "grid/einstellungsbesitzer.h"
#include "grid/einstellungsliste.h"
#include "grid/einstellungsname.h"

CEinstellungNameDlg::CEinstellungNameDlg(std::vector<std::string> namen, QWidget* parent)
    : CEinstellungNameDlg(std::move(namen), std::string(), parent)
{
}

CEinstellungNameDlg::CEinstellungNameDlg(std::vector<std::string> namen, std::string vorgabe, QWidget* parent)
    : QDialog(parent), m_aNamen(std::move(namen)), m_strName(std::move(vorgabe))
{
    setWindowTitle(QtText(LinguaText(8035, 3)));
    auto* layout = new QVBoxLayout(this);
    m_pAuswahl = new QComboBox(this);
    m_pAuswahl->setEditable(true);
    m_pAuswahl->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : m_aNamen) m_pAuswahl->addItem(QtText(name));
    m_pAuswahl->model()->sort(0);
    m_pAuswahl->setCurrentIndex(-1);
    m_pAuswahl->setEditText({});
    if (!m_strName.empty()) {
        const int index = m_pAuswahl->findText(QtText(m_strName), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) m_pAuswahl->setCurrentIndex(index);
    }
    layout->addWidget(m_pAuswahl);
    auto* knoepfe = OkAbbrechenKnoepfe(*this);
    layout->addWidget(knoepfe);
    connect(m_pAuswahl, &QComboBox::editTextChanged, this, &CEinstellungNameDlg::TextGeaendert);
    m_pAuswahl->setFocus();
}

void CEinstellungNameDlg::TextGeaendert(const QString& text)
{
    bool entfernt = false;
    const std::string bereinigt = EinstellungsNameBereinigen(text.toStdString(), entfernt);
    if (!entfernt) return;
    ShowMeldungText("Erlaubt sind nur Buchstaben, Ziffern, Umlaute, \"_\" und \"-\".");
    const QSignalBlocker sperre(m_pAuswahl);
    m_pAuswahl->setEditText(QtText(bereinigt));
}

void CEinstellungNameDlg::accept()
{
    bool entfernt = false;
    m_strName = EinstellungsNameBereinigen(m_pAuswahl->currentText().toStdString(), entfernt);
    const int vorhanden = EinstellungsNameSuchen(m_aNamen, m_strName);
    if (vorhanden >= 0) {
        // The stored spelling is the name the setting keeps.
        const std::string& alt = m_aNamen[static_cast<std::size_t>(vorhanden)];
        if (ShowMeldungText(LinguaText(40011, 1) + "\n" + alt, MB_YESNO) == IDYES)
            m_strName = alt;
        else
            m_strName.clear();
    }
    QDialog::accept();
}

void CEinstellungNameDlg::reject()
{
    m_strName.clear();
    QDialog::reject();
}

bool EinstellungSpeichernUnter(IEinstellungsBesitzer& besitzer, CEinstellungsListe& liste,
                               const std::function<int(QDialog&)>& ausfuehren, QWidget* parent)
{
    CEinstellungNameDlg dialog(liste.Namen(), parent);
    if (ausfuehren(dialog) != QDialog::Accepted || dialog.GetName().empty()) return false;
    const std::string name = dialog.GetName();
    const int index = liste.EintragSuchen(name);
    if (index >= 0) {
        const EinstellungEintrag& eintrag = liste.m_aEintraege[static_cast<std::size_t>(index)];
        besitzer.SaveSetting(eintrag.strName, eintrag.nNummer);
        liste.m_strAktName = eintrag.strName;
    } else {
        besitzer.SaveSettingAs(name);
        liste.NeuerEintrag(name);
    }
    return true;
}
