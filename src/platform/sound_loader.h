// The sound module and how it is found. The program links no audio library:
// the first sound asked for loads the module (src/sound), from the program's
// own folder or else from the folder it was built into, never from the
// working directory or a path the environment names. Without the module
// every sound stays silent.
#pragma once

#include <QStringList>

#include "sound/sound_api.h"

namespace vt {

// The files the module is looked for in, in order: the program's folder,
// then the build's output folder.
QStringList sound_module_files();

// The first of these files that loads and is a sound module of this build's
// version; null when none is. A file that is loaded stays loaded.
const VeltraneSoundApi* load_sound_module(const QStringList& files);

// The process's sound module, looked for at the first call; null when missing.
const VeltraneSoundApi* sound_module();
// Whether sound_module() has been asked yet (the module is looked for once).
bool sound_module_looked_for();

// Lets a test decide what sound_module() answers from now on, as if it had
// been looked for (null: the module is missing).
void set_sound_module_for_tests(const VeltraneSoundApi* api);

}  // namespace vt
