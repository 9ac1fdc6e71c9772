// Labels show their text as written. A QLabel reads a text that looks like markup as
// formatted text, and lays out what the markup names: a picture such as <img src="…"> is read
// from the file it names, be it a pipe that never ends or a device without end, the first time
// the label is measured. Labels show stored and received texts (names, captions, notes), so
// every label of the desk is plain text unless its window makes it formatted
// (setTextFormat(Qt::RichText)) for a text of its own, as the logbook tab's two links are.
#pragma once

namespace brv {

// Puts labels on plain text where they were left to guess the format: as one makes itself the
// document for a text that looks like markup (the moment it takes such a text, from where it is
// made on, before anything measures it), and as its window polishes it. Once per application;
// the function keys' filter is installed beside it.
void InstallPlainLabels();

} // namespace brv
