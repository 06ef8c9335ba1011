#pragma once
// A new school as a planner sets it up with the wizard of Datei > Neu: a
// five-day week of six periods, three rooms, three classes, five teachers,
// six subjects and fifteen lessons, each typed into the wizard's pages.

#include <string_view>

class CAssistUntPage;
class QWidget;

// The name typed into the lesson page's upper grid (the element is chosen
// as it is typed), then Return: the element goes into the current line.
void AssistNameTippen(CAssistUntPage& seite, std::string_view name);

// The step's answer to the modal dialogs of Datei > Neu: the open school's
// changes are not saved, the wizard is filled and finished, any other
// dialog (its end dialog) cancelled.
void NeueSchuleEinrichten(QWidget& dialog, int nummer);

// In the class timetable window: the class typed into the window's element
// box, as a planner chooses it there. Other windows are left alone.
void KlasseZeigen(QWidget& fenster, std::string_view klasse);
// The wizard school's second and third class.
void Klasse5bZeigen(QWidget& fenster);
void Klasse6aZeigen(QWidget& fenster);
