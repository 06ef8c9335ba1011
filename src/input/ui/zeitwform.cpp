#include "input/ui/zeitwform.h"

#include <cstdio>

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/eingabetext.h"
#include "base/elementbefehle.h"
#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "input/ui/erfhilfe.h"
#include "input/ui/zitwugrid.h"
#include "input/zeitwunschkopie.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/klale.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "views/editsperre.h"
#include "views/maske.h"

namespace {

std::string Zahl(int wert) { return std::to_string(wert); }

// The refusal as its formatted message.
void ZeigeAblehnung(const SZwAblehnung& ablehnung)
{
    const std::string muster = LinguaText(ablehnung.text, 1);
    std::string text(muster.size() + 32, '\0');
    const int n = std::snprintf(text.data(), text.size(), muster.c_str(), ablehnung.wert1, ablehnung.wert2);
    text.resize(static_cast<std::size_t>(std::max(0, n)));
    ShowMeldungText(text);
}

}  // namespace

CZeitwForm::CZeitwForm(CMaske& maske, CZitWuGrid& grid, QWidget* parent)
    : QWidget(parent), m_Maske(maske), m_Grid(grid), m_Raster(CZwRaster::Aus(TheZeitraster()))
{
    auto* layout = new QGridLayout(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("12001");
    m_pName->setMaximumWidth(120);
    connect(m_pName, &QLineEdit::editingFinished, this, [this] {
        if (!m_pName->isModified()) return;
        m_pName->setModified(false);
        // The window stays on its element when the name finds none.
        if (m_fnNameGewaehlt) m_fnNameGewaehlt(m_pName->text().trimmed().toStdString());
        FillFelder();
    });
    auto* spin = new QWidget(this);
    spin->setObjectName("12146");
    auto* pfeile = new QVBoxLayout(spin);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    for (const auto& [pfeil, schritt] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* knopf = new QToolButton(spin);
        knopf->setObjectName(schritt > 0 ? "12146.1" : "12146.-1");
        knopf->setArrowType(pfeil);
        knopf->setFixedSize(18, 11);
        pfeile->addWidget(knopf);
        connect(knopf, &QToolButton::clicked, this, [this, schritt = schritt] { OnSpin(schritt); });
    }
    m_pTitel = new QLabel(this);
    layout->addWidget(m_pName, 0, 0, 1, 2);
    layout->addWidget(spin, 0, 2);
    layout->addWidget(m_pTitel, 0, 3, 1, 4);
    if (HatZaehler()) {
        layout->addWidget(new QLabel(QtText(LinguaText(16504, 1)), this), 1, 0, 1, 6);
        layout->addWidget(new QLabel(QtText(LinguaText(16501, 1)), this), 2, 0);
        const std::array<std::pair<int, int>, 4> koepfe{{{16509, 2}, {16506, 2}, {16507, 2}, {16508, 2}}};
        for (int spalte = 0; spalte < 4; ++spalte) {
            layout->addWidget(new QLabel(QtText(LinguaText(koepfe[static_cast<std::size_t>(spalte)].first,
                                                         koepfe[static_cast<std::size_t>(spalte)].second)),
                                         this),
                              2, spalte + 1);
        }
        for (int g = 0; g < 3; ++g) {
            layout->addWidget(new QLabel(QtText(Zahl(g - 3)), this), 3 + g, 0);
            for (int spalte = 0; spalte < 4; ++spalte) {
                auto* edit = new QLineEdit(this);
                edit->setObjectName(QString::number(kZaehlIds[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)]));
                edit->setMaximumWidth(50);
                m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)] = edit;
                layout->addWidget(edit, 3 + g, spalte + 1);
                connect(edit, &QLineEdit::editingFinished, this, [this, g, spalte] {
                    if (m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)]->isModified()) {
                        OnZaehlerGeaendert(g, spalte);
                    }
                });
            }
        }
        layout->addWidget(new QLabel(QtText(LinguaText(16503, 1)), this), 6, 0, 1, 6);
        layout->addWidget(new QLabel(QtText(LinguaText(16502, 1)), this), 7, 0);
        m_pSperrTage = new QLineEdit(this);
        m_pSperrTage->setObjectName("18009");
        m_pSperrTage->setMaximumWidth(50);
        layout->addWidget(m_pSperrTage, 7, 1);
        layout->addWidget(new QLabel(QtText(LinguaText(16505, 1)), this), 7, 2);
        m_pSperrStunden = new QLineEdit(this);
        m_pSperrStunden->setObjectName("12019");
        m_pSperrStunden->setMaximumWidth(70);
        layout->addWidget(m_pSperrStunden, 7, 3);
        for (QLineEdit* edit : {m_pSperrTage, m_pSperrStunden}) {
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                if (edit->isModified()) SaveTagesWerte();
            });
        }
    }
    if (m_Maske.GetArt() == 'U') {
        auto* gruppe = new QGroupBox(this);
        gruppe->setObjectName("18201");
        auto* radios = new QVBoxLayout(gruppe);
        const std::array<std::pair<int, int>, 3> texte{{{18198, 4}, {18199, 1}, {18200, 2}}};
        for (std::size_t i = 0; i < texte.size(); ++i) {
            auto* radio = new QRadioButton(QtText(LinguaText(61225, texte[i].second)), gruppe);
            radio->setObjectName(QString::number(texte[i].first));
            radios->addWidget(radio);
            m_apAnsicht[i] = radio;
            connect(radio, &QRadioButton::clicked, this, [this, i] {
                m_Grid.Fill(i == 1, i == 2);
                if (m_fnAnsichtGewechselt) m_fnAnsichtGewechselt();
            });
        }
        m_apAnsicht[m_Grid.AlleElemente() ? 1 : m_Grid.OhneRaeume() ? 2 : 0]->setChecked(true);
        layout->addWidget(gruppe, 1, 0, 3, 6);
        m_Grid.m_fnEigeneAnsicht = [this] {
            m_apAnsicht[0]->setChecked(true);
            m_Grid.Fill(false, false);
        };
    }
    layout->setRowStretch(8, 1);
    layout->setColumnStretch(6, 1);
    m_Grid.m_fnGespeichert = [this] { FillFelder(); };
    FillFelder();
}

void CZeitwForm::OnSpin(int schritt)
{
    // The form is stored first; the window's navigation stores the grid.
    SaveTagesWerte();
    if (m_fnBlaettern) m_fnBlaettern(schritt > 0 ? befehl::kNaechstesElement : befehl::kVorherigesElement);
}

bool CZeitwForm::HatZaehler() const { return m_Maske.GetArt() == 'K' || m_Maske.GetArt() == 'L'; }

QLineEdit* CZeitwForm::Edit(int id) const { return findChild<QLineEdit*>(QString::number(id)); }

void CZeitwForm::FillFelder()
{
    if (m_Maske.GetArt() == 'U') {
        m_pTitel->setText(QtText(LinguaText(6024, 1)));
        const CUnt* unt = TheDaten().m_pAktUnt;
        m_pName->setText(unt != nullptr ? QString::number(unt->m_nNummer) : QString());
        return;
    }
    const CElement* element = m_Maske.m_pAktElement;
    if (element == nullptr) return;
    std::string lang = element->m_strLangname;
    if (element->m_cArt == 'L') lang = static_cast<const CLe*>(element)->m_strVorname + " " + lang;
    m_pTitel->setText(QtText(LinguaText(1001, 1) + "  " + lang));
    m_pName->setText(QtText(element->m_strName));
    const CTagesWerte* tage = element->GetTagesWerte();
    if (!HatZaehler() || tage == nullptr) return;
    for (int g = 0; g < 3; ++g) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            QLineEdit* edit = m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)];
            edit->setText(QString::number(ZwUnbestimmt(*tage, Code(g), kZaehlArten[static_cast<std::size_t>(spalte)])));
            edit->setModified(false);
        }
    }
    // A count that is not 0 shows its weight's colour, the block fields
    // that of -3.
    const auto faerben = [this](QLineEdit* edit, bool an, int gewicht) {
        const std::uint32_t farbe = m_Grid.GetFarbe(gewicht);
        edit->setStyleSheet(an ? QString("QLineEdit { background-color: rgb(%1, %2, %3); }")
                                     .arg(farbe & 0xFFU)
                                     .arg((farbe >> 8) & 0xFFU)
                                     .arg((farbe >> 16) & 0xFFU)
                               : QString());
    };
    for (int g = 0; g < 3; ++g) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            faerben(m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)],
                    ZwUnbestimmt(*tage, Code(g), kZaehlArten[static_cast<std::size_t>(spalte)]) != 0, g - 3);
        }
    }
    const int sperrTage = tage->m_nGrenzen[CKlaLe::kSperreTage];
    faerben(m_pSperrTage, sperrTage != 0, -3);
    faerben(m_pSperrStunden, tage->m_nGrenzen[CKlaLe::kSperreVon] != 0, -3);
    m_pSperrTage->setText(QString::number(sperrTage));
    const int erste = TheZeitraster().m_nErsteNummer;
    m_pSperrStunden->setText(sperrTage != 0 ? QString("%1,%2")
                                                  .arg(tage->m_nGrenzen[CKlaLe::kSperreVon] + erste - 1)
                                                  .arg(tage->m_nGrenzen[CKlaLe::kSperreBis] + erste - 1)
                                            : QString(" "));
    m_pSperrTage->setModified(false);
    m_pSperrStunden->setModified(false);
}

void CZeitwForm::OnZaehlerGeaendert(int g, int spalte)
{
    CElement* element = m_Maske.m_pAktElement;
    CTagesWerte* tage = element != nullptr ? element->GetTagesWerteZumAendern() : nullptr;
    if (tage == nullptr) return;
    const char art = kZaehlArten[static_cast<std::size_t>(spalte)];
    QLineEdit* edit = m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)];
    const int neu = TextToInt(edit->text().toStdString());
    const int alt = ZwUnbestimmt(*tage, Code(g), art);
    if (neu != 0) {
        // The check sees the changed count as 0; the record stays as it was.
        CTagesWerte pruef = *tage;
        ZwSetUnbestimmt(pruef, Code(g), art, 0);
        SZwAblehnung ablehnung;
        if (!ZwCheckFreieTage(pruef, m_Raster, art, neu, ablehnung)) {
            ZeigeAblehnung(ablehnung);
            edit->setText(QString::number(alt));
            edit->setModified(false);
        }
    }
    m_Grid.m_bNotification = true;
    SaveTagesWerte();
    m_Grid.m_bNotification = false;
}

bool CZeitwForm::FelderGeaendert(const CTagesWerte& tage) const
{
    for (int g = 0; g < 3; ++g) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            const QLineEdit* edit = m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)];
            if (TextToInt(edit->text().toStdString()) != ZwUnbestimmt(tage, Code(g), kZaehlArten[static_cast<std::size_t>(spalte)])) {
                return true;
            }
        }
    }
    if (TextToInt(m_pSperrTage->text().toStdString()) != tage.m_nGrenzen[CKlaLe::kSperreTage]) return true;
    std::uint8_t von = 0;
    std::uint8_t bis = 0;
    ParseByteRange(m_pSperrStunden->text().trimmed().toStdString(), von, bis, 0, 0);
    const int erste = TheZeitraster().m_nErsteNummer;
    return static_cast<std::uint8_t>(von + 1 - erste) != tage.m_nGrenzen[CKlaLe::kSperreVon] ||
           static_cast<std::uint8_t>(bis + 1 - erste) != tage.m_nGrenzen[CKlaLe::kSperreBis];
}

void CZeitwForm::SaveTagesWerte()
{
    if (m_Maske.GetArt() == 'U' || !HatZaehler()) return;
    CElement* element = m_Maske.m_pAktElement;
    CTagesWerte* tage = element != nullptr ? element->GetTagesWerteZumAendern() : nullptr;
    if (tage == nullptr) return;
    const CTagesWerte vorher = *tage;
    const CZeitwunschArray wuenscheVorher = element->m_Zeitwunsch;
    // The right is asked only when a field differs from the record.
    if (FelderGeaendert(*tage) && CDbTabUser::CheckEdit(element, CDb::kAktionElement, kZwUnterTage, 2) == 0) return;
    if (CheckEditLock(3, 0, kSperreVerarbeitung, 0) != 0) return;
    // Mornings, afternoons, days, half days, each -1, -2, -3; then the block days.
    for (const int spalte : {1, 2, 0, 3}) {
        const char art = kZaehlArten[static_cast<std::size_t>(spalte)];
        for (int g = 2; g >= 0; --g) {
            QLineEdit* edit = m_apZaehler[static_cast<std::size_t>(g)][static_cast<std::size_t>(spalte)];
            const int wert = TextToInt(edit->text().toStdString());
            SZwAblehnung ablehnung;
            if (!ZwCheckMaximum(m_Raster, art, wert, ablehnung)) {
                ZeigeAblehnung(ablehnung);
                edit->setText(QString::number(ZwUnbestimmt(*tage, Code(g), art)));
                continue;
            }
            ZwSetUnbestimmt(*tage, Code(g), art, wert);
        }
    }
    const int sperrTage = TextToInt(m_pSperrTage->text().toStdString());
    SZwAblehnung ablehnung;
    if (!ZwCheckMaximum(m_Raster, 'B', sperrTage, ablehnung)) {
        ZeigeAblehnung(ablehnung);
        m_pSperrTage->setText(QString::number(tage->m_nGrenzen[CKlaLe::kSperreTage]));
    } else {
        tage->m_nGrenzen[CKlaLe::kSperreTage] = static_cast<std::uint8_t>(sperrTage);
    }
    std::uint8_t von = 0;
    std::uint8_t bis = 0;
    ParseByteRange(m_pSperrStunden->text().trimmed().toStdString(), von, bis, 0, 0);
    const int erste = TheZeitraster().m_nErsteNummer;
    tage->m_nGrenzen[CKlaLe::kSperreVon] = static_cast<std::uint8_t>(von + 1 - erste);
    tage->m_nGrenzen[CKlaLe::kSperreBis] = static_cast<std::uint8_t>(bis + 1 - erste);
    const bool zaehlerGeaendert = vorher.m_Frei != tage->m_Frei;
    if (zaehlerGeaendert) {
        m_Grid.StoreAktuell();
    } else {
        m_Grid.StoreAndQueue();
    }
    // A store that changed nothing leaves the document unmodified.
    const bool tageGeaendert = !tage->IsEqual(vorher) || tage->m_nGrenzen != vorher.m_nGrenzen || tage->m_Tag != vorher.m_Tag;
    if (tageGeaendert) MarkDokumentGeaendert();
    if (tageGeaendert || !wuenscheVorher.IsEqual(element->m_Zeitwunsch)) {
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(&m_Grid, kHintZeitwuensche);
    }
    m_Grid.Fill();
    FillFelder();
}

void CZeitwForm::keyPressEvent(QKeyEvent* ereignis)
{
    if (!ErfHilfeTaste(*this, *ereignis, [](int) { return kZwHilfeThema; })) QWidget::keyPressEvent(ereignis);
}
