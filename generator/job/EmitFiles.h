#pragma once

#include "output/AnsiEncoder.h"
#include "output/FileSink.h"
#include "model/GeneratedFile.h"

namespace vorlan {

// Builds and encodes the parts of the list on the thread pool and hands their files to the sink in
// list order, on one thread at a time, as if the parts had run one after another: a file the sink
// refuses ends the run there, and a part that fails has the files it built before its error put
// before that error passes on. Later parts then put nothing.
void EmitFiles(const FileList& files, const AnsiEncoder& encoder, FileSink& sink);

} // namespace vorlan
