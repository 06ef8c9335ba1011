#pragma once
// A new school as a planner sets it up with the wizard of Datei > Neu: a
// five-day week of six periods, three rooms, three classes, five teachers,
// six subjects and fifteen lessons, each typed into the wizard's pages.

#include <string>
#include <string_view>
#include <vector>

#include "rundgang/rundgang.h"

class CAssistent;
class CAssistUntPage;
class QWidget;

// The name typed into the lesson page's upper grid (the element is chosen
// as it is typed), then Return: the element goes into the current line.
void AssistNameTippen(CAssistUntPage& seite, std::string_view name);

// The wizard filled by the keys a planner types, into the field that has
// them on each page, Return taking a line and going on: the time grid, the
// rooms, classes, teachers and subjects, then the fifteen lessons. What
// does not go as typed is added to `befunde`; the pages are shown to
// `sehen` (when given) as "neue_schule_assistent_<page>".
void NeueSchuleTippen(CAssistent& assistent, std::vector<std::string>& befunde, const FensterSehenFn* sehen);

// The step's answer to the modal dialogs of Datei > Neu: the open school's
// changes are not saved, the wizard is typed and finished, any other
// dialog (its end dialog) cancelled. The second form shows the wizard's
// pages on the way.
void NeueSchuleEinrichten(QWidget& dialog, int nummer);
void NeueSchuleZeigen(QWidget& dialog, int nummer, const FensterSehenFn& sehen);
// What the wizard the step typed last did not take as typed (empty when
// everything went in as typed).
[[nodiscard]] const std::vector<std::string>& LetzteAssistentBefunde();

// The step's answer to Module > Info on the new school, as on first use:
// "Übertragen" on the static page; the profile's sheet that opens for the
// missing folder gets one typed into its folder field, the one that opens
// for the unticked kinds gets the classes ticked; the class page written
// is shown as "neue_schule_veroeffentlicht".
void NeueSchuleVeroeffentlichen(QWidget& dialog, int nummer, const FensterSehenFn& sehen);

// In the class timetable window: the class typed into the window's element
// box, as a planner chooses it there. Other windows are left alone.
void KlasseZeigen(QWidget& fenster, std::string_view klasse);
// The wizard school's second and third class.
void Klasse5bZeigen(QWidget& fenster);
void Klasse6aZeigen(QWidget& fenster);
