#pragma once

#include "model/GeneratedFile.h"
#include "output/AnsiEncoder.h"
#include "output/FileSink.h"

namespace vorlan {

// Makes the list's folders, then builds and encodes its parts on a thread pool and hands their files
// to the sink in list order, on the calling thread, as if the parts had run one after another: a
// file the sink refuses ends the run there; a part that cannot be built puts none of its files, one
// whose file cannot be encoded puts the files before it; then its error passes on. Later parts put
// nothing.
void EmitFiles(const FileList& files, const AnsiEncoder& encoder, FileSink& sink);

} // namespace vorlan
