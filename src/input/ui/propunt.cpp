#include "input/ui/propunt.h"

#include <QGridLayout>
#include <QLabel>

#include "base/ui/qttext.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "views/maskeunt.h"
#include "views/ui/feldedit.h"

CPropUnt::CPropUnt(CMaske* maske, const CErfUmfeld& umfeld, QWidget* parent)
    : CErfSeite(maske, kUnterricht, QStringLiteral("Unterricht"), parent)
{
    const bool ie = umfeld.land == "IE";
    const bool bran = umfeld.land == "DE" && umfeld.bundesland == "BRAN";
    auto* raster = new QGridLayout(this);
    if (!umfeld.minuten) AddEdits(*raster, {{0, 0, 12112, 12877, 1000, 1}});
    AddEdits(*raster, {{1, 0, 12269, 12270, 1501, 3},
                       {2, 0, 12118, 12892, 1052, 2},
                       {3, 0, 12114, 12893, 1053, 2},
                       {4, 0, 12889, 12894, 1051, 2},
                       {5, 0, 12890, 12895, 1054, 2},
                       {6, 0, 12891, 12896, 1055, 2},
                       {7, 0, 12885, 12887, 11062, 2},
                       {0, 2, 12166, 12167, 6019, 5},
                       {1, 2, 12335, 12336, 6019, 4},
                       {3, 2, 12947, 12948, 61342, 1},
                       {4, 2, 12944, 12945, 61342, 2},
                       {5, 2, 12636, 12572, ie ? 41501 : bran ? 49223 : 1029, ie ? 3 : 2},
                       {6, 2, 12690, 12691, bran ? 49222 : 1031, 2},
                       {7, 2, 12886, 12888, ie ? 41502 : 1003, ie ? 3 : 2},
                       {8, 2, 12899, 12900, ie ? 41500 : 1010, 3},
                       {9, 2, 12908, 12909, 11061, 2}});
    // The division number belongs to the lessons of a class.
    const CMaske* eigene = Maske();
    if (eigene == nullptr || eigene->GetArt() != 'K') Verbergen(12908, 12909);
    const auto wert = [this, raster](int id, int labelId, int text, int zeile, int r, int s) {
        QLabel* label = AddLabel(labelId, text, zeile);
        QLabel* anzeige = AddLabel(id, 0, 0);
        raster->addWidget(label, r, s);
        raster->addWidget(anzeige, r, s + 1);
        return anzeige;
    };
    m_pGesamt = wert(12946, 12925, 11206, 7, 2, 2);
    m_pKurs = wert(13157, 13158, 11219, 1, 8, 0);
    m_pFachgruppe = wert(12017, 12915, 11100, 3, 9, 0);
    raster->setRowStretch(10, 1);
    Laden();
}

void CPropUnt::Laden()
{
    CErfSeite::Laden();
    const CUnt* unt = AktUnt();
    if (unt == nullptr) return;
    const CFa* fach = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front();
    m_pFachgruppe->setText(fach != nullptr ? QtText(fach->m_strFachgruppe) : QString());
    const auto zahl = [this](int id) {
        const CFeld* feld = Feld(id);
        return feld != nullptr ? QtText(feld->m_strNeu).trimmed().toInt() : 0;
    };
    m_pGesamt->setText(QString::number(zahl(12166) + zahl(12335)));
    m_pKurs->setText(unt->HasSchueler() ? QString::number(unt->m_pSchueler->m_apStudenten.size()) : QString());
    // The course's limits only for a lesson with a student list.
    for (const int id : {12947, 12944}) {
        auto* edit = findChild<CFeldEdit*>(QString::number(id));
        if (edit != nullptr) edit->setEnabled(edit->GetFeld() != nullptr && unt->HasSchueler());
    }
}

void CPropUnt::OnLehrerVorschlag()
{
    CMaskeUnt* maske = UntMaske();
    CUnt* unt = AktUnt();
    if (maske == nullptr || unt == nullptr) return;
    const auto* edit = findChild<CFeldEdit*>(QStringLiteral("12118"));
    const std::string name = edit != nullptr ? edit->text().trimmed().toStdString() : std::string();
    const CElement* lehrer = name.empty() ? nullptr : TheDaten().FindElement(name, "L", 2);
    maske->m_nLehrerPos = lehrer != nullptr ? unt->FindElementPos(lehrer, 'L', 0) : 0;
    maske->OnLehrerVorschlag();
}
