#pragma once
// The steps that make an empty document a new school: the document's load
// state, the model's defaults (CDaten::NewDocDefaults), the set-up wizard,
// the question about the Light mode and the post-load processing.

class CHDoc;

// Runs the new-document steps on the document that OnNewDocument emptied.
void NeuesDokumentVorgaben(CHDoc& doc);

// The set-up wizard's command, run for every new document.
inline constexpr int kKommandoEingabeassistent = 30204;
