#pragma once
// Registers with the report catalogue the list reports whose print choice
// dialogs live here, each with its options dialog and its report.

void KatalogDruckAnmelden();
