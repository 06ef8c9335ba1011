#include "document/ui/vorlagenrahmen.h"

#include <map>
#include <string>

#include <QMdiArea>

#include "document/ui/dokumentloslassen.h"
#include "document/ui/mdichild.h"
#include "document/vorlagen.h"
#include "base/programm.h"

namespace {

// The frame and view classes by name, one table per kind of factory.
template <class Fabrik>
struct CFabrikenHaken {
    using Typ = std::map<std::string, Fabrik, std::less<>>;
};

template <class Fabrik>
std::map<std::string, Fabrik, std::less<>>& Fabriken()
{
    return TheDienste().Wert<CFabrikenHaken<Fabrik>>();
}

template <class Fabrik>
void Registrieren(std::string_view klasse, Fabrik fabrik)
{
    auto& fabriken = Fabriken<Fabrik>();
    if (fabrik) {
        fabriken.insert_or_assign(std::string(klasse), std::move(fabrik));
    } else if (const auto it = fabriken.find(klasse); it != fabriken.end()) {
        fabriken.erase(it);
    }
}

template <class Fabrik>
const Fabrik* Finden(std::string_view klasse)
{
    const auto& fabriken = Fabriken<Fabrik>();
    const auto it = fabriken.find(klasse);
    return it != fabriken.end() ? &it->second : nullptr;
}

}  // namespace

void RegisterRahmenKlasse(std::string_view klasse, RahmenFabrik fabrik) { Registrieren(klasse, std::move(fabrik)); }

void RegisterAnsichtKlasse(std::string_view klasse, AnsichtFabrik fabrik) { Registrieren(klasse, std::move(fabrik)); }

CHorixMDIChildWnd* CreateNewFrame(const CHorixDocTemplate& vorlage, CHDoc& doc, QMdiArea& bereich)
{
    const RahmenFabrik* rahmenFabrik = Finden<RahmenFabrik>(vorlage.GetRahmenKlasse());
    CHorixMDIChildWnd* rahmen = nullptr;
    if (rahmenFabrik != nullptr) {
        // A frame class may refuse the window (it exists already, or its
        // client could not be built).
        rahmen = (*rahmenFabrik)(doc, vorlage);
        if (rahmen == nullptr) return nullptr;
    } else {
        rahmen = new CHorixMDIChildWnd(doc, vorlage);  // the area takes it over below
    }
    if (!vorlage.GetAnsichtKlasse().empty() && rahmen->widget() == nullptr) {
        const AnsichtFabrik* ansichtFabrik = Finden<AnsichtFabrik>(vorlage.GetAnsichtKlasse());
        QWidget* ansicht = ansichtFabrik != nullptr ? (*ansichtFabrik)(doc, *rahmen) : nullptr;
        if (ansicht == nullptr) ansicht = new CHView(doc, rahmen);
        rahmen->setWidget(ansicht);  // the frame owns its view
    }
    bereich.addSubWindow(rahmen);
    rahmen->show();
    return rahmen;
}

void DokumentRahmenSchliessen(const CHDoc& doc, QMdiArea& bereich)
{
    // Every frame under the area, also one that was closed and waits for its
    // deletion: the area no longer lists it, but it still holds the document.
    for (CHorixMDIChildWnd* rahmen : bereich.findChildren<CHorixMDIChildWnd*>()) {
        if (&rahmen->GetDocument() != &doc) continue;
        rahmen->DokumentSchliesst();
        for (CHView* ansicht : rahmen->findChildren<CHView*>()) ansicht->Abmelden();
        DokumentLoslassen(*rahmen);
        bereich.removeSubWindow(rahmen);
        rahmen->hide();
        rahmen->deleteLater();
    }
}
