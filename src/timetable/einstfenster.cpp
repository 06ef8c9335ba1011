// Place and size of the field-editor windows and their opener.

#include "base/programm.h"
#include "timetable/einstfenster.h"

#include <utility>

#include "timetable/einsteditor.h"

namespace {

struct CEinstEditorOeffnerHaken {
    using Typ = EinstEditorOeffner;
};

EinstEditorOeffner& EinstOeffner()
{
    return TheDienste().Wert<CEinstEditorOeffnerHaken>();
}

}  // namespace

CEinstFensterLage EinstFensterLage(int fensterCode, int w, int h)
{
    switch (fensterCode) {
    case kEinstFensterSpalte: return {25, 40, w * 402 / 1000, h * 85 / 100};
    case kEinstFensterZeile: return {15, 20, w * 402 / 1000, h * 85 / 100};
    case kEinstFensterStunde: return {5, 0, w * 416 / 1000, h * 85 / 100};
    case kEinstFensterTitel: return {w * 9 / 100, h * 46 / 100, w * 90 / 100, h * 46 / 100};
    default: return {5, 0, w * 402 / 1000, h * 85 / 100};
    }
}

int EinstFormHoehe(int editorArt, int h)
{
    switch (editorArt) {
    case CEinstEditor::kWochentag: return h * 25 / 100;
    case CEinstEditor::kPeriode: return h * 38 / 100;
    case CEinstEditor::kWochenStunde:
    case CEinstEditor::kWoche: return h * 28 / 100 + 14;
    case CEinstEditor::kKurzname: return h * 30 / 100;
    case CEinstEditor::kStunde: return h * 39 / 100;
    default: return h * 13 / 100;
    }
}

void SetEinstEditorOeffner(EinstEditorOeffner oeffner) { EinstOeffner() = std::move(oeffner); }

void OpenEinstEditor(int fensterCode, CFenster& fenster)
{
    if (EinstOeffner()) EinstOeffner()(fensterCode, fenster);
}
