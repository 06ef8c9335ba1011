#pragma once
// The window of the format sheet that a timetable window's command 31003
// opens for its layout's format (the settings object names the format and
// the layout being edited before). One per layout: opened again it only
// comes to the top.

class QWidget;

// Raises the open window `offen`, or opens a new one; `anker` is the
// timetable view it belongs to. Returns the window, null when no format is
// being edited.
QWidget* EinstFensterOeffnen(QWidget* offen, QWidget& anker);
