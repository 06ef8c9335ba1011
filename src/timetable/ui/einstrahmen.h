#pragma once
// The field-editor windows of the format sheet in their child frames: the
// frame (word kFormatLayout) opens where its window code says, splits into
// the control form of the editor kind above and the editor view below.

// Registers the client builder of the field-editor frames and their opener.
void EinstRahmenAnmelden();
