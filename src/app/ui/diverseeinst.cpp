#include "app/ui/diverseeinst.h"

#include <map>
#include <string>

#include <QTabWidget>

#include "app/anwendung.h"
#include "app/diverseseiten.h"
#include "base/progmodus.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "app/ui/mainframe.h"
#include "calendar/ui/ppperioden.h"
#include "views/maskeneinstellungen.h"
#include "input/ui/propsuleinst.h"
#include "settings/ui/ppdateiablage.h"
#include "publishing/infoausgabe.h"
#include "settings/ui/autoinfo_seite.h"
#include "settings/ui/mail_einstellseite.h"
#include "settings/ui/ppanpassen.h"
#include "settings/ui/ppstundenplan.h"
#include "settings/ui/ppwarnungen.h"
#include "settings/ui/propsulsave.h"
#include "settings/ui/stpseite_pphtml.h"
#include "document/hdoc.h"

namespace {

struct CDiverseFabrikenHaken {
    using Typ = std::map<std::string, DiverseSeitenFabrik, std::less<>>;
};

std::map<std::string, DiverseSeitenFabrik, std::less<>>& DiverseFabriken() { return TheDienste().Wert<CDiverseFabrikenHaken>(); }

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
    RegisterDiverseSeite("CPPDateiablage", [](QWidget* parent) {
        return SDiverseSeiteWidget{new CPPDateiablage(parent), {}};
    });
    RegisterDiverseSeite("CPropSulEinst", [](QWidget* parent) {
        auto* seite = new CPropSulEinst(parent);
        return SDiverseSeiteWidget{seite, [seite] { seite->StoreSettings(); }};
    });
    RegisterDiverseSeite("CPropSulSave", [](QWidget* parent) {
        return SDiverseSeiteWidget{new CPropSulSave(parent, CHDoc::GetAktuell()), {}};
    });
    RegisterDiverseSeite("CPPAnpassen", [](QWidget* parent) {
        CAnwendung* anwendung = CAnwendung::Get();
        const int modus = anwendung != nullptr ? anwendung->ImExMenuModus() : 2;
        return SDiverseSeiteWidget{new CPPAnpassen(parent, modus, [anwendung](int neu) {
                                       if (anwendung != nullptr) anwendung->SetImExMenuModus(neu);
                                   }),
                                   {}};
    });
    // The periods page; applied, a new period setting rebuilds the main
    // toolbar's period box.
    RegisterDiverseSeite("CPPPerioden", [](QWidget* parent) {
        auto* seite = new CPPPerioden(parent, CProgModus::IsLightModus());
        return SDiverseSeiteWidget{seite, [seite] {
                                       const CAnwendung* anwendung = CAnwendung::Get();
                                       const bool neu = seite->Uebernehmen(anwendung != nullptr && anwendung->IsInfoModus());
                                       SetPeriodChangeMode(seite->Modus());
                                       if (auto* frame = dynamic_cast<CMainFrame*>(Hauptfenster()); neu && frame != nullptr) {
                                           frame->PeriodenComboNeu();
                                       }
                                   }};
    });
    RegisterDiverseSeite("CPPStundenplan", [](QWidget* parent) {
        return SDiverseSeiteWidget{new CPPStundenplan(parent, CHDoc::GetAktuell()), {}};
    });
    RegisterDiverseSeite("CPPHtml", [](QWidget* parent) { return SDiverseSeiteWidget{new CPPHtml(parent), {}}; });
    RegisterDiverseSeite("CPPMailSettings", [](QWidget* parent) {
        return SDiverseSeiteWidget{new CPPMailSettings(parent, TheInfoAusgabe()), {}};
    });
    RegisterDiverseSeite("CPPAutoInfo", [](QWidget* parent) {
        return SDiverseSeiteWidget{new CPPAutoInfo(parent, TheInfoAusgabe()), {}};
    });
    RegisterDiverseSeite("CPPWarnungen", [](QWidget* parent) {
        const CAnwendung* anwendung = CAnwendung::Get();
        CWarnungsTabelle* tabelle = anwendung != nullptr ? anwendung->Warnungen() : nullptr;
        if (tabelle == nullptr) return SDiverseSeiteWidget{};
        return SDiverseSeiteWidget{new CPPWarnungen(parent, *tabelle), {}};
    });
}

CDiverseEinst::CDiverseEinst(QWidget* parent) : CDlgPropertySheet(LinguaText(9210, 1), parent, 0)
{
    for (const SDiverseSeite& seite : DiverseSeiten(CProgModus::IsLightModus())) {
        const auto& fabriken = DiverseFabriken();
        SDiverseSeiteWidget teil;
        if (const auto it = fabriken.find(seite.klasse); it != fabriken.end()) teil = it->second(&Seiten());
        if (teil.widget == nullptr) {
            // A page whose factory gives no widget (the warnings table is
            // missing) stays an empty page under its name.
            teil.widget = new QWidget(&Seiten());
            teil.widget->setWindowTitle(QtText(seite.name));
        }
        teil.widget->setObjectName(QtText(seite.klasse));
        std::function<bool()> anwenden;
        if (auto* eigene = qobject_cast<CDlgPropertyPage*>(teil.widget)) {
            anwenden = [eigene] { return eigene->Anwenden(); };
        } else if (teil.uebernehmen) {
            anwenden = [uebernehmen = std::move(teil.uebernehmen)] {
                uebernehmen();
                return true;
            };
        }
        AddPage(teil.widget, teil.widget->windowTitle(), std::move(anwenden));
        m_aKlassen.push_back(seite.klasse);
    }
    StartSeiteZeigen();
}

CDiverseEinst::~CDiverseEinst() = default;

int CDiverseEinst::GetPageHelpId(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_aKlassen.size())) return 0;
    return DiversePageHelpId(m_aKlassen[static_cast<std::size_t>(index)]);
}

void CDiverseEinst::Run(QWidget* parent)
{
    CDiverseEinst sheet(parent);
    sheet.SetDbAktionArt(kDbAktionArt);
    sheet.exec();
}
