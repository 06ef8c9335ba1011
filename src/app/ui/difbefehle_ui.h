#pragma once
// The commands of the classic DIF/ASCII files (DifBefehle of app/difbefehle.h)
// and of the generic interface's files (DifArtBefehle there, and the
// timetable's export with the Ctrl key held):
// each asks for separator and quote character in the delimiter dialog,
// keeps the pair in the profile, asks for the file and runs the transfer.

#include <functional>

class CBefehlsWeg;
class QWidget;

// `owner` gives the owner of the dialogs when a command runs.
void DifBefehleAnmelden(CBefehlsWeg& weg, std::function<QWidget*()> owner);
