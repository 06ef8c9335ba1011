#pragma once
// The commands of the classic DIF/ASCII files (exports 30041, 30043-30047,
// 30049; imports 30050, 30052-30055) and of the generic interface's files
// (DifArtBefehle of app/difbefehle.h, and 30046 with the Ctrl key held):
// each asks for separator and quote character in the delimiter dialog,
// keeps the pair in the profile, asks for the file and runs the transfer.

#include <functional>

class CBefehlsWeg;
class QWidget;

// `owner` gives the owner of the dialogs when a command runs.
void DifBefehleAnmelden(CBefehlsWeg& weg, std::function<QWidget*()> owner);
