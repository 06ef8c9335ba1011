#include "settings/ui/ppanpassen.h"

#include <cstdint>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "settings/ui/seitenfelder.h"

namespace {

constexpr int kUntFormAus = 2;

struct SAnpassenHaken {
    const char* key;
    const char* id;
    int textNr;
    int zeile;
    int vorgabe;
    std::int32_t CDaten::*live;  // null: read where it is used
};

// In the order of CPPAnpassen::Haken.
constexpr SAnpassenHaken kAnpassenHaken[CPPAnpassen::kHakenAnzahl] = {
    {"AutoComplete", "16598", 41114, 2, 1, &CDaten::m_nAutoComplete},
    {"UntForm", "16599", 41114, 4, 1, nullptr},
    {"Doppelklick", "16604", 41114, 6, 1, &CDaten::m_bDoppelklick},
    {"EditCell", "16605", 41114, 7, 1, &CDaten::m_bEditCell},
    {"elro_update", "16727", 41114, 9, 1, &CDaten::m_bElroUpdate},
    {"ToolTips", "16725", 41114, 8, 1, &CDaten::m_nToolTips},
    {"SulzUpdaten", "16710", 61482, 1, 0, &CDaten::m_nSulzUpdaten},
    {"DynamicLoupe", "16762", 61482, 2, 1, &CDaten::m_bDynamicLoupe},
    {"AutosizeLoupe", "16763", 61482, 3, 0, &CDaten::m_bAutosizeLoupe},
    {"SortIgnoreCase", "16726", 61820, 1, 0, &CDaten::m_bSortIgnoreCase},
    {"StammdatComboBoxes", "17056", 61821, 1, 1, &CDaten::m_bStammdatComboBoxes},
};

constexpr int kMenuModi[3] = {1, 2, 4};
constexpr const char* kMenuIds[3] = {"16432", "16433", "16434"};

QGroupBox* AnpassenGruppe(QWidget* parent, const char* id, int textNr, int zeile)
{
    auto* gruppe = new QGroupBox(QtText(LinguaText(textNr, zeile)), parent);
    gruppe->setObjectName(QString::fromLatin1(id));
    new QVBoxLayout(gruppe);
    return gruppe;
}

bool SchuleHatStudenten()
{
    const CElListe* studenten = TheDaten().GetListe('T');
    return studenten != nullptr && studenten->GetSize() > 0;
}

}  // namespace

CPPAnpassen::CPPAnpassen(QWidget* parent, int menuModus, std::function<void(int)> menuModusSetzen)
    : CDlgPropertyPage(parent), m_fnMenuModus(std::move(menuModusSetzen))
{
    setWindowTitle(QStringLiteral("Anpassen"));
    auto* layout = new QVBoxLayout(this);

    QGroupBox* menu = AnpassenGruppe(this, "16431", 41112, 2);
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QtText(LinguaText(41112, 3 + i)), menu);
        knopf->setObjectName(QString::fromLatin1(kMenuIds[i]));
        knopf->setChecked(kMenuModi[i] == menuModus);
        menu->layout()->addWidget(knopf);
        m_apMenu[static_cast<std::size_t>(i)] = knopf;
    }
    layout->addWidget(menu);

    QGroupBox* eingabe = AnpassenGruppe(this, "16435", 41114, 1);
    QGroupBox* untForm = AnpassenGruppe(this, "16628", 41114, 3);
    QGroupBox* rollup = AnpassenGruppe(this, "16627", 41114, 5);
    for (int i = 0; i < kHakenAnzahl; ++i) {
        const SAnpassenHaken& art = kAnpassenHaken[i];
        const int wert = seitenfelder::ProfilZahl("EditSettings", art.key, art.vorgabe);
        QGroupBox* gruppe = i == kUntForm ? untForm : i == kElroUpdate ? rollup : eingabe;
        auto* haken = new QCheckBox(QtText(LinguaText(art.textNr, art.zeile)), gruppe);
        haken->setObjectName(QString::fromLatin1(art.id));
        haken->setChecked(i == kUntForm ? wert != kUntFormAus : wert != 0);
        gruppe->layout()->addWidget(haken);
        m_apHaken[static_cast<std::size_t>(i)] = haken;
    }
    layout->addWidget(eingabe);
    layout->addWidget(untForm);
    layout->addWidget(rollup);
    layout->addStretch(1);
    if (CProgModus::IsLightModus()) {
        untForm->setVisible(false);
        HakenFeld(kUntForm).setVisible(false);
    }
    HakenFeld(kSulzUpdaten).setVisible(SchuleHatStudenten());
}

void CPPAnpassen::Speichern()
{
    for (int i = 0; i < 3; ++i) {
        if (!m_apMenu[static_cast<std::size_t>(i)]->isChecked()) continue;
        if (m_fnMenuModus) m_fnMenuModus(kMenuModi[i]);
        seitenfelder::ProfilSchreiben("Settings", "ImExMenuModus", kMenuModi[i]);
    }
    CDaten& daten = TheDaten();
    for (int i = 0; i < kHakenAnzahl; ++i) {
        const SAnpassenHaken& art = kAnpassenHaken[i];
        const bool an = m_apHaken[static_cast<std::size_t>(i)]->isChecked();
        const int wert = i == kUntForm ? (an ? 1 : kUntFormAus) : (an ? 1 : 0);
        if (art.live != nullptr) daten.*art.live = wert;
        seitenfelder::ProfilSchreiben("EditSettings", art.key, wert);
    }
}
