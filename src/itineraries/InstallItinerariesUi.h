// Registers the design editor, the custom form's set-up window and its print with the
// launcher, and hands the areas below their reads of the designs and forms: the entry and
// group windows' panels and form icon, and the main window's list of captions ("Element").
#pragma once

namespace brv {
void InstallItineraries();
}
