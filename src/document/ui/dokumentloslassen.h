#pragma once
// How the views of a closing document's frame let the document go. The
// frame's document views (CHView) do so themselves; a folder whose views
// hold the document otherwise (the timetable views) registers a walk over a
// frame's children in its interface module. DokumentRahmenSchliessen runs
// every walk for each frame of the document.

#include <functional>

class QWidget;

using DokumentLoslassenFn = std::function<void(QWidget& rahmen)>;

// Adds a walk; the module list takes it back on unload.
void DokumentLoslassenAnmelden(DokumentLoslassenFn fn);
// Every registered walk over the frame's children, in their order.
void DokumentLoslassen(QWidget& rahmen);
