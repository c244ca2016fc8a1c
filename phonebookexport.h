// What the module's shared library exports: the entry points its host calls
// and the dialogs the host makes. The module is compiled with hidden
// visibility, so everything else stays inside the library.
#pragma once

#include <QtGlobal>

#if defined(PHONEBOOK_LIBRARY)
#define PHONEBOOK_EXPORT Q_DECL_EXPORT
#else
#define PHONEBOOK_EXPORT Q_DECL_IMPORT
#endif
