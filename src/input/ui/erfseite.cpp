#include "input/ui/erfseite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/feld.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/ui/feldedit.h"

CErfSeite::CErfSeite(CMaske* maske, char art, const QString& titel, QWidget* parent) : QWidget(parent)
{
    const bool passt = maske != nullptr && (art == kUnterricht ? maske->IsUntMaske()
                                                               : !maske->IsUntMaske() && maske->GetArt() == art);
    if (passt) {
        m_pMaske = maske;
        m_pLebt = maske->Lebenszeichen();
    }
    setWindowTitle(titel);
}

CMaske* CErfSeite::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

CMaskeUnt* CErfSeite::UntMaske() const
{
    CMaske* maske = Maske();
    return maske != nullptr && maske->IsUntMaske() ? static_cast<CMaskeUnt*>(maske) : nullptr;
}

CUnt* CErfSeite::AktUnt() const
{
    const CMaskeUnt* maske = UntMaske();
    return maske != nullptr ? maske->GetAktUnt() : nullptr;
}

CFeld* CErfSeite::Feld(int id) const
{
    const CMaske* maske = Maske();
    const CMask0* def = maske != nullptr ? maske->GetMask0() : nullptr;
    return def != nullptr ? def->WertFeld(id) : nullptr;
}

QString CErfSeite::Text(int text, int zeile) { return text == 0 ? QString() : QtText(LinguaText(text, zeile)); }

QLabel* CErfSeite::AddLabel(int id, int text, int textZeile)
{
    auto* label = new QLabel(Text(text, textZeile), this);
    label->setObjectName(QString::number(id));
    return label;
}

void CErfSeite::AddEdits(QGridLayout& raster, std::initializer_list<CEditZeile> edits)
{
    for (const CEditZeile& e : edits) {
        QLabel* label = AddLabel(e.labelId, e.text, e.textZeile);
        auto* edit = new CFeldEdit(this);
        edit->setObjectName(QString::number(e.id));
        edit->Attach(Maske(), Feld(e.id));
        edit->m_fnGespeichert = [this] { NeuLaden(); };
        label->setBuddy(edit);
        raster.addWidget(label, e.zeile, e.spalte);
        raster.addWidget(edit, e.zeile, e.spalte + 1);
        m_aEdits.push_back(edit);
    }
}

QCheckBox* CErfSeite::AddCheck(int id, int text, int textZeile)
{
    auto* box = new QCheckBox(Text(text, textZeile), this);
    box->setObjectName(QString::number(id));
    box->setEnabled(Feld(id) != nullptr);
    connect(box, &QCheckBox::clicked, this, [this, id] { OnCheck(id); });
    m_aChecks.push_back(box);
    return box;
}

void CErfSeite::Verbergen(int id, int labelId)
{
    if (auto* control = findChild<QWidget*>(QString::number(id))) control->hide();
    if (auto* label = findChild<QLabel*>(QString::number(labelId))) label->setText(QString());
}

void CErfSeite::OnCheck(int id)
{
    Umschalten(id);
    NeuLaden();
}

int CErfSeite::Umschalten(int id)
{
    CMaske* maske = Maske();
    CFeld* feld = Feld(id);
    if (maske == nullptr || feld == nullptr) return 0;
    CMaskeUnt* untMaske = UntMaske();
    if (untMaske == nullptr) return feld->ToggleCheck(maske->m_pAktElement);
    // A lesson's flag goes through the lesson's toggle (rights, edit guard,
    // period copies); the fields start from the lesson.
    CUnt* unt = untMaske->GetAktUnt();
    if (unt == nullptr) return 0;
    untMaske->FormFelderLaden();
    const std::string vorher = feld->m_strNeu;
    ToggleUntKennzeichen(*feld, unt);
    untMaske->FormFelderLaden();
    return feld->m_strNeu != vorher ? 1 : 0;
}

void CErfSeite::NeuLaden()
{
    if (m_fnNeuLaden) {
        m_fnNeuLaden();
    } else {
        Laden();
    }
}

void CErfSeite::Laden()
{
    for (CFeldEdit* edit : m_aEdits) {
        if (!(edit->hasFocus() && edit->isModified())) edit->ShowValue();
    }
    for (QCheckBox* box : m_aChecks) {
        const CFeld* feld = Feld(box->objectName().toInt());
        box->setChecked(feld != nullptr && IstHaken(feld->m_strNeu));
    }
}

void CErfSeite::Speichern()
{
    for (CFeldEdit* edit : m_aEdits) edit->Speichern();
}
