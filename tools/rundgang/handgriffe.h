#pragma once
// What a planner does before a step's windows are looked at, through the
// program's own controls: the current day typed into the calendar, and in
// a window the step opened the choices that make it show its work. The
// step table of rundgang.cpp names them.

#include <string>
#include <string_view>

class CAbsenz;
class CDatum;
class CLe;
class CMainFrame;
class QDateEdit;
class QString;
class QWidget;

// Types the day ("18.11.2024") into the date field of the calendar window
// and presses Enter; the calendar is opened from the menu for it and
// closed again when it was not open before. Empty when the calendar's
// current day is the day then, else what went wrong.
std::string TagWaehlen(CMainFrame& frame, std::string_view tag);

// Types the text into the date box as a planner does: the box chosen, its
// text marked, the date typed, then the key (Qt::Key).
void DatumTippen(QDateEdit& feld, const QString& text, int taste);

// A key pressed, and a text typed key by key, where the keyboard focus is
// (as under X: a key that opens an editor sends the next ones there); in the
// widget itself when the focus is outside its window.
void FokusTaste(QWidget& fenster, int taste);
void FokusTippen(QWidget& fenster, const QString& text);

// In the exam matrix: "Auswahl..." of the bands, with the first two bands
// of grade 11 ticked and confirmed. Other windows are left alone.
void KlausurBaenderWaehlen(QWidget& fenster);

// The course optimisation's settings are confirmed as they stand; the
// progress window is watched until the run has ended. Other windows are
// left alone.
void KursOptimierungAbwarten(QWidget& fenster);
void Bestaetigen(QWidget& dialog, int nummer);

// In the substitutions window, made the active one: the row of the first
// substitution still without a substitute is chosen and the window's
// toolbar button opens its proposals. Other windows are left alone.
void VertretungsvorschlaegeOeffnen(QWidget& fenster);
// In the substitutions window: its settings ("Einstellungen") on the
// window's mask as it stands, opened beside it and left open until the walk
// clears up. Other windows are left alone.
void VtrMaskenEinstellungenZeigen(QWidget& fenster);
// A teacher with lessons on the day who is not absent then; null when none.
CLe* AbwesenderLehrer(const CDatum& tag);
// In the absences window: such a teacher for the calendar's day typed into
// the empty row's "Le." cell and Return pressed, then the reason "KR" into
// its "Grund" cell and Tab pressed; each cell reached with the arrow keys
// from the row's first cell and typed into without opening it first; then
// Up goes to the row above, which stores the absence. The teacher, or null when the window is
// none or no teacher was found. Other windows are left alone.
CLe* AbsenzEintippen(QWidget& fenster);
// The teacher's live absence that covers the day; null when none.
const CAbsenz* AbsenzAm(const CLe& lehrer, const CDatum& tag);
// Both of the above, each in its window.
void VertretungPlanen(QWidget& fenster);
// In the substitutions window: the row of the first open substitution
// chosen and the proposals chosen from the menu (Vertretungsplanung ›
// Vertretungsvorschlag), their window maximised. Other windows are left
// alone.
void VorschlaegeAusDemMenue(QWidget& fenster);

// In the lesson window of the classes: class 6a typed into "Für Element"
// with Return, then Bearbeiten › Erstes Element from the menu. Other
// windows are left alone.
void ErstesElementWaehlen(QWidget& fenster);

// The ProEco sheet: the export is run into a fresh folder of the temporary
// folder, its check against an empty import folder there, so that the
// check's window opens with what it found. Other dialogs are cancelled.
void ProEcoExportieren(QWidget& dialog, int nummer);

// In the curriculum window: the lessons the E-Stat export counts for the
// line of the first subject a class with lessons is taught, opened beside
// it; the classes and teachers without E-Stat id get one while the
// dialog collects. Other windows are left alone.
void EStatSttUnterrichtZeigen(QWidget& fenster);

// In a lesson window: the external-student choice of the first lesson
// that is no course, opened beside it; three external students of its
// class come from an E-Stat student file written for them when the E-Stat
// folder has none. Other windows are left alone.
void EStatStudentenZeigen(QWidget& fenster);
// Beside the teachers' window: the dialogs of the first teacher that the
// teacher's E-Stat page opens (functions, events, reductions, address),
// a record typed into the list dialogs so that a row shows. Other windows
// are left alone.
void EStatFunktionenZeigen(QWidget& fenster);
void EStatVorgaengeZeigen(QWidget& fenster);
void EStatReduktionenZeigen(QWidget& fenster);
void EStatAdresseZeigen(QWidget& fenster);
