#pragma once
// Puts the entries of a toolbar combo box's contents into the box (texts,
// item data, selection) without reporting a selection change.

class QComboBox;
struct SComboInhalt;

void ComboFuellen(QComboBox& combo, const SComboInhalt& inhalt);
