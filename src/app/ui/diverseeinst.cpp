#include "app/ui/diverseeinst.h"

#include <map>
#include <string>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/diverseseiten.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/ui/propsuleinst.h"

namespace {

std::map<std::string, DiverseSeitenFabrik, std::less<>>& DiverseFabriken()
{
    static std::map<std::string, DiverseSeitenFabrik, std::less<>> fabriken;
    return fabriken;
}

}  // namespace

void RegisterDiverseSeite(std::string_view klasse, DiverseSeitenFabrik fabrik)
{
    auto& fabriken = DiverseFabriken();
    if (fabrik) {
        fabriken.insert_or_assign(std::string(klasse), std::move(fabrik));
    } else if (const auto it = fabriken.find(klasse); it != fabriken.end()) {
        fabriken.erase(it);
    }
}

void DiverseSeitenAnmelden()
{
    RegisterDiverseSeite("CPropSulEinst", [](QWidget* parent) {
        auto* seite = new CPropSulEinst(parent);
        return SDiverseSeiteWidget{seite, [seite] { seite->StoreSettings(); }};
    });
}

CDiverseEinst::CDiverseEinst(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(9210, 1)));
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    layout->addWidget(m_pSeiten);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (const SDiverseSeite& seite : DiverseSeiten(CProgModus::IsLightModus())) {
        const auto& fabriken = DiverseFabriken();
        SDiverseSeiteWidget teil;
        if (const auto it = fabriken.find(seite.klasse); it != fabriken.end()) teil = it->second(m_pSeiten);
        if (teil.widget == nullptr) {
            // Gap: the settings pages are registered by the settings subsystem
            // once it is built; until then a page is an empty placeholder.
            teil.widget = new QWidget(m_pSeiten);
            teil.widget->setWindowTitle(QtText(seite.name));
        }
        teil.widget->setObjectName(QtText(seite.klasse));
        m_pSeiten->addTab(teil.widget, teil.widget->windowTitle());
        m_aKlassen.push_back(seite.klasse);
        m_aUebernehmen.push_back(std::move(teil.uebernehmen));
    }
    m_pSeiten->setCurrentIndex(0);
}

CDiverseEinst::~CDiverseEinst() = default;

int CDiverseEinst::GetPageHelpId(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_aKlassen.size())) return 0;
    return DiversePageHelpId(m_aKlassen[static_cast<std::size_t>(index)]);
}

void CDiverseEinst::accept()
{
    // Every page takes over its settings; the automatic info output page,
    // the last, restarts its scheduler with them.
    for (const auto& uebernehmen : m_aUebernehmen) {
        if (uebernehmen) uebernehmen();
    }
    QDialog::accept();
}

void CDiverseEinst::Run(QWidget* parent)
{
    CDiverseEinst sheet(parent);
    sheet.exec();
}
