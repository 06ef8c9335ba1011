#include "settings/ui/propsulsave.h"

#include <filesystem>
#include <optional>

#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "settings/lehrernamen.h"
#include "substitution/datenverfremden.h"
#include "settings/ui/seitenfelder.h"

CPropSulSave::CPropSulSave(QWidget* parent, CHDoc* doc) : CDlgPropertyPage(parent), m_pDoc(doc)
{
    setWindowTitle(QStringLiteral("Sichern"));
    const int generationen = doc != nullptr ? doc->GetSicherungsGenerationen() : CHDoc::kSicherungsGenerationen;
    const int minuten = doc != nullptr ? doc->GetSicherungsIntervall() : CHDoc::kSicherungsIntervall;
    auto* layout = new QVBoxLayout(this);
    auto* zahlen = new QFormLayout;
    m_pGenerationen = new QLineEdit(QString::number(generationen), this);
    m_pGenerationen->setObjectName(QStringLiteral("16276"));
    m_pMinuten = new QLineEdit(QString::number(minuten), this);
    m_pMinuten->setObjectName(QStringLiteral("16277"));
    zahlen->addRow(QtText(LinguaText(6522, 1)), m_pGenerationen);
    zahlen->addRow(QtText(LinguaText(6523, 1)), m_pMinuten);
    layout->addLayout(zahlen);
    m_pNurGeaendert = seitenfelder::Haken(this, "16941", LinguaText(40320, 2), doc != nullptr && doc->IsSicherungNurNachAenderung());
    m_pAutoload = seitenfelder::Haken(this, "16280", LinguaText(9071, 1), seitenfelder::ProfilZahl("Settings", "Autoload", 1) != 0);
    m_pAktDatum = seitenfelder::Haken(this, "16282", LinguaText(40320, 1), seitenfelder::ProfilZahl("Settings", "UseAktDate", 0) != 0);
    m_pAktDatum->setVisible(!CProgModus::IsLightModus());
    layout->addWidget(m_pNurGeaendert);
    layout->addWidget(m_pAutoload);
    layout->addWidget(m_pAktDatum);
    // The maintenance buttons show only when Ctrl is held down while the
    // page opens.
    auto* wartung = new QHBoxLayout;
    m_pVerfremden = new QPushButton(QStringLiteral("Verfremden"), this);
    m_pVerfremden->setObjectName(QStringLiteral("16281"));
    m_pLehrernamen = new QPushButton(QStringLiteral("Lehrernamen übernehmen"), this);
    m_pLehrernamen->setObjectName(QStringLiteral("16804"));
    wartung->addWidget(m_pVerfremden);
    wartung->addWidget(m_pLehrernamen);
    wartung->addStretch(1);
    layout->addLayout(wartung);
    layout->addStretch(1);
    WartungZeigen((QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0);
    connect(m_pVerfremden, &QPushButton::clicked, this, &CPropSulSave::OnVerfremden);
    connect(m_pLehrernamen, &QPushButton::clicked, this, &CPropSulSave::OnLehrernamen);
}

void CPropSulSave::WartungZeigen(bool zeigen)
{
    m_pVerfremden->setVisible(zeigen);
    m_pLehrernamen->setVisible(zeigen);
}

void CPropSulSave::OnVerfremden()
{
    DatenVerfremden(TheDaten());
    DatenGeaendert();
}

void CPropSulSave::OnLehrernamen()
{
    const std::filesystem::path datei = std::filesystem::path(GetModellProgrammOrdner()) / kLehrernamenDatei;
    if (LehrernamenUebernehmen(TheDaten(), datei)) DatenGeaendert();
}

void CPropSulSave::DatenGeaendert()
{
    if (m_pDoc == nullptr) return;
    m_pDoc->SetModifiedFlag(true);
    m_pDoc->UpdateAllViews(nullptr, 0);
}

bool CPropSulSave::Anwenden()
{
    const std::optional<int> generationen = ZahlAusEdit(*m_pGenerationen, 0, 9);
    if (!generationen) return false;
    const std::optional<int> minuten = ZahlAusEdit(*m_pMinuten, 0, 59);
    if (!minuten) return false;
    Uebernehmen(*generationen, *minuten);
    return true;
}

void CPropSulSave::Uebernehmen(int generationen, int minuten)
{
    seitenfelder::ProfilSchreiben("Settings", "Autoload", m_pAutoload->isChecked() ? 1 : 0);
    seitenfelder::ProfilSchreiben("Settings", "UseAktDate", m_pAktDatum->isChecked() ? 1 : 0);
    if (m_pDoc == nullptr) return;
    m_pDoc->SetSicherung(generationen, minuten);
    m_pDoc->SetSicherungNurNachAenderung(m_pNurGeaendert->isChecked());
    m_pDoc->SetAutoSaveTimer();
    m_pDoc->SetModifiedFlag(true);
}
