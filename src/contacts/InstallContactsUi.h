// Registers the contact windows with the launcher: the picker (F6) and the document link window.
#pragma once

namespace brv {

void InstallContacts();

} // namespace brv
